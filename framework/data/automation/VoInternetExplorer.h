// Automation of the browser "InternetExplorer.Application": started visible, navigated to an
// address, its window placed. Nothing in the suite uses it at present.
#pragma once
#include "base/VoCompat.h"
#include <oaidl.h>
#include <cstring>

class VOFC_API VoInternetExplorer {
 public:
  VoInternetExplorer();
  // Releases the browser (which keeps running unless Quit was called) and ends COM when it
  // was begun here.
  ~VoInternetExplorer();

  // An address of 256 bytes or more is refused (emptied), never cut.
  void SetUrlPath(char* url) {
    if (url != nullptr && strlen(url) < sizeof(urlPath)) {
      strcpy(urlPath, url);
    } else {
      urlPath[0] = '\0';
    }
  }

  // Each is 1 when its automation call succeeded, else 0.
  int OpenUrl();
  int GetBusy();
  int Reflesh();
  int FullScreen();
  int SetLeft(int x);
  int SetTop(int y);
  int SetWidth(int w);
  int SetHeight(int h);
  long GetHWND();
  void Quit();

 private:
  int PutInt(wchar_t* name, int value);

  IDispatch* pIeApp;  // owned (one reference)
  CLSID clsid;
  char urlPath[256];
  int comBegun;  // 1 when this object's CoInitialize succeeded
};
