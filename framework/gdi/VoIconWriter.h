// Icon descriptions for owner-drawn icon buttons: which icon to draw in which state and where.
// They hold handles of the library's shared icons (never destroyed here) and draw nothing
// themselves.
#pragma once
#include "base/VoCompat.h"

class VOFC_API IconWriter {
 public:
  IconWriter();
  virtual ~IconWriter();

  HICON GetDefIcon() const { return defIcon; }
  void SetDefIcon(HICON icon) { defIcon = icon; }
  int GetDefIconLeft() const { return defIconLeft; }
  void SetDefIconLeft(int v) { defIconLeft = v; }
  int GetDefIconTop() const { return defIconTop; }
  void SetDefIconTop(int v) { defIconTop = v; }
  int GetDefIconWidth() const { return defIconWidth; }
  void SetDefIconWidth(int v) { defIconWidth = v; }
  int GetDefIconHeight() const { return defIconHeight; }
  void SetDefIconHeight(int v) { defIconHeight = v; }
  // left, top, left + width, top + height.
  void GetIconRect(RECT* r);

 protected:
  HICON defIcon;  // not owned: a shared icon
  int defIconLeft;
  int defIconTop;
  int defIconWidth;
  int defIconHeight;
};

class VOFC_API IconOverWriter : public IconWriter {
 public:
  IconOverWriter();
  virtual ~IconOverWriter();
  HICON GetOverIcon() const { return overIcon; }
  void SetOverIcon(HICON icon) { overIcon = icon; }

 protected:
  HICON overIcon;  // not owned
};

class VOFC_API IconSelectWriter : public IconOverWriter {
 public:
  IconSelectWriter();
  virtual ~IconSelectWriter();
  HICON GetSelectIcon() const { return selectIcon; }
  void SetSelectIcon(HICON icon) { selectIcon = icon; }

 protected:
  HICON selectIcon;  // not owned
};

class VOFC_API IconSelectOverWriter : public IconSelectWriter {
 public:
  IconSelectOverWriter();
  virtual ~IconSelectOverWriter();
  HICON GetSelectOverIcon() const { return selectOverIcon; }
  void SetSelectOverIcon(HICON icon) { selectOverIcon = icon; }

 protected:
  HICON selectOverIcon;  // not owned
};

class VOFC_API IconEnableSelectWriter : public IconSelectWriter {
 public:
  IconEnableSelectWriter();
  virtual ~IconEnableSelectWriter();
  HICON GetEnableIcon() const { return enableIcon; }
  void SetEnableIcon(HICON icon) { enableIcon = icon; }

 protected:
  HICON enableIcon;  // not owned
};
