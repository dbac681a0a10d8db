// The door of the utilities: what the sprite and theme loaders may use of
// the utilities' private parts, and the one header of this directory they
// include.
//
//   qel_stream::ReadUpTo, WriteAll, ReadAll ..... SDL streams, read errors told
//                                                 apart from the end
//   qel_file::OpenRegularFile, ReadRegularFile .. files opened only when regular
//   qel_util::CopyString ........................ a malloc'ed copy of a string
//   qel_utf8::Decode, Encode, Next, Prev ........ UTF-8 one character at a time
#ifndef QEL_UTIL_INTERNAL_H
#define QEL_UTIL_INTERNAL_H

#include "regular_file.h"
#include "stream.h"
#include "copy_string.h"
#include "utf8.h"

#endif
