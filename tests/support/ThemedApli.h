// An application object for the styling tests, with theme colours of the test's choosing. The
// theme colours are statics, shared by every application object of the program: the ones the
// object started with are put back when it goes, so a later test in the same process does not
// inherit the test's colours.
#pragma once
#include "base/VoCompat.h"
#include "app/VoApliElement.h"

class ThemedApli {
 public:
  ThemedApli(COLORREF theme1, COLORREF theme2)
      : saved_{apli.GetApliThema1Cr(), apli.GetApliThema2Cr(), apli.GetApliThema3Cr(), apli.GetApliThema4Cr(),
               apli.GetApliThema5Cr(), apli.GetApliThema6Cr(), apli.GetApliThema7Cr(), apli.GetApliThema8Cr()} {
    apli.SetApliThema1Cr(theme1);
    apli.SetApliThema2Cr(theme2);
  }
  ~ThemedApli() {
    apli.SetApliThema1Cr(saved_[0]);
    apli.SetApliThema2Cr(saved_[1]);
    apli.SetApliThema3Cr(saved_[2]);
    apli.SetApliThema4Cr(saved_[3]);
    apli.SetApliThema5Cr(saved_[4]);
    apli.SetApliThema6Cr(saved_[5]);
    apli.SetApliThema7Cr(saved_[6]);
    apli.SetApliThema8Cr(saved_[7]);
  }
  ThemedApli(const ThemedApli&) = delete;
  ThemedApli& operator=(const ThemedApli&) = delete;

  VoApliElement apli;

 private:
  COLORREF saved_[8];  // the eight theme colours as the object found them
};
