#pragma once

namespace hall {

// The byte by which the server knows this version of the hall, from skin\verify.dat; 0 when the file is missing.
char ReadVerifyByte();

}  // namespace hall
