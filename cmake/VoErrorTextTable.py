#!/usr/bin/env python3
# Turns the Win32 error-text table (code TAB name TAB message TAB source, UTF-8) into a C++
# array sorted by code, with its row type, which base/VoWin32Error.cpp includes at its top.
# Fails the build on a malformed row, a duplicate code, a source that is
# not one of the known ones or disagrees with the message (only "none" rows are empty), a text
# that has no Shift-JIS form or an entry longer than the 450 bytes callers' buffers are sized for.
import sys

MAX_ENTRY = 450
SOURCES = ('windows', 'wine', 'own', 'none')


def c_literal(text):
    out = []
    for ch in text:
        if ch in '\\"':
            out.append('\\' + ch)
        elif ord(ch) < 0x20:
            raise ValueError('control character')
        else:
            out.append(ch)
    return '"' + ''.join(out) + '"'


def main(source, target):
    rows = {}
    with open(source, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line or line.startswith('#'):
                continue
            parts = line.split('\t')
            if len(parts) != 4 or not parts[0].isdigit() or not parts[1]:
                sys.exit('%s:%d: expected code, name, message and source' % (source, number))
            if parts[3] not in SOURCES:
                sys.exit('%s:%d: unknown source %r' % (source, number, parts[3]))
            if (parts[3] == 'none') != (parts[2] == ''):
                sys.exit('%s:%d: only a "none" row has an empty message' % (source, number))
            code = int(parts[0])
            if code in rows:
                sys.exit('%s:%d: code %d twice' % (source, number, code))
            entry = '%s(%d):%s' % (parts[1], code, parts[2])
            try:
                size = len(entry.encode('cp932'))
            except UnicodeEncodeError:
                sys.exit('%s:%d: not representable in Shift-JIS' % (source, number))
            if size > MAX_ENTRY:
                sys.exit('%s:%d: entry of %d bytes' % (source, number, size))
            rows[code] = entry
    with open(target, 'w', encoding='utf-8') as out:
        out.write('// Generated from %s; do not edit.\n' % source.replace('\\', '/').split('/')[-1])
        out.write('#pragma once\n\n')
        out.write('namespace {\n\n')
        out.write('struct VoErrorTextRow {\n  int code;\n  const char* text;\n};\n\n')
        out.write('const VoErrorTextRow kErrorTexts[] = {\n')
        for code in sorted(rows):
            out.write('    {%d, %s},\n' % (code, c_literal(rows[code])))
        out.write('};\n\n')
        out.write('}  // namespace\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
