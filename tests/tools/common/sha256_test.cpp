// SHA-256 against the published test vectors, fed whole and in pieces across block boundaries,
// and of a file.
#include "tools/common/sha256.hpp"

#include <gtest/gtest.h>

#include "support/scratch_dir.hpp"

namespace dovra::tools {
namespace {

// Compares digests with published ones, hashing each message in one call and then again through an
// incremental Sha256 object, so both ways must agree. A file's digest is checked against the same
// value for "abc".
TEST(Sha256, GivesThePublishedDigestsWholeAndInPieces) {
  const struct {
    std::string message;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the padding needs a second block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message.size());
    EXPECT_EQ(sha256_hex(c.message), c.digest);
    // SHA-256 works on 64-byte blocks. Pieces of 63 and 65 bytes make the block boundary fall at a
    // different place in each successive piece.
    for (const std::size_t piece : {1u, 63u, 65u}) {
      Sha256 hash;
      // The empty message never enters this loop, so its digest is taken without any update.
      // substr shortens the last piece.
      for (std::size_t i = 0; i < c.message.size(); i += piece) {
        hash.update(std::string_view(c.message).substr(i, piece));
      }
      EXPECT_EQ(hash.hex_digest(), c.digest) << piece;
    }
  }
}

TEST(Sha256, HashesAFileAndSaysWhyOneCannotBeRead) {
  dovra::testing::ScratchDir scratch;
  dovra::testing::write_file("abc.txt", "abc");
  std::string error;
  EXPECT_EQ(sha256_of_file("abc.txt", error),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A missing file gives no digest and leaves the system's reason in `error`.
  EXPECT_FALSE(sha256_of_file("missing.txt", error));
  EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
}  // namespace dovra::tools
