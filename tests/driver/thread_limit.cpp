// Preloaded into the program by the solver-thread tests, as a batch system's limit on processes
// and threads: pthread_create refuses with EAGAIN once DOVRA_TEST_THREADS_ALLOWED threads (0
// when unset) have been started.
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>

namespace {

int started = 0;

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                              void* (*start)(void*), void* argument) {
  const char* allowed = std::getenv("DOVRA_TEST_THREADS_ALLOWED");
  if (started >= (allowed != nullptr ? std::atoi(allowed) : 0)) return EAGAIN;
  using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
  auto real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
  if (real == nullptr) return EAGAIN;
  ++started;
  return real(thread, attributes, start, argument);
}
