// Real-to-integer conversion: the ending for a value beyond the 64-bit range. The conversions
// themselves are inline in the header, on the hot path of every epoch.
#include "records/real_to_integer.hpp"

#include "ending/run_end.hpp"

namespace dovra {

void conversion_out_of_range() { floating_point_error(FloatingPointFault::INVALID_OPERATION); }

}  // namespace dovra
