// Base64 encoding: three input bytes give four characters; the last group is filled with '='.
#include "base/VoCompat.h"
#include "text/VoBase64.h"

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64Encode(const std::string& bytes) {
  try {
    std::string out;
    // Four characters are reserved per started group of three bytes, so 5 bytes reserve 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
      unsigned v = ((unsigned char)bytes[i] << 16) | ((unsigned char)bytes[i + 1] << 8) | (unsigned char)bytes[i + 2];
      out += kAlphabet[(v >> 18) & 63];
      out += kAlphabet[(v >> 12) & 63];
      out += kAlphabet[(v >> 6) & 63];
      out += kAlphabet[v & 63];
    }
    // One leftover byte gives two characters and "=="; two leftover bytes give three characters
    // and "=".
    size_t rest = bytes.size() - i;
    if (rest > 0) {
      unsigned v = (unsigned char)bytes[i] << 16;
      if (rest == 2) v |= (unsigned char)bytes[i + 1] << 8;
      out += kAlphabet[(v >> 18) & 63];
      out += kAlphabet[(v >> 12) & 63];
      out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
      out += '=';
    }
    return out;
  } catch (...) {
    return std::string();
  }
}
