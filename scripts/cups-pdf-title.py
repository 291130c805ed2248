#!/usr/bin/env python3
# CUPS filter of the PDF queue (scripts/cups.sh), before cups-pdf: gives the PDF the printed
# document's name as its title. Wine hands the queue the name twice, neither whole and readable:
# - its PostScript's "%%Title:" comment holds the name in the Windows code page (Shift-JIS under
#   code page 932), octal-escaped, which Ghostscript took byte for byte as the PDF's title
#   (mojibake) and cups-pdf made a file name of;
# - the job's title is UTF-8, but Wine 8's spooler keeps of a Japanese name about as many bytes
#   as it has characters: it arrives cut short, at times followed by a stray byte or two.
# The comment's bytes read as code page 932 are the name when the job's title begins the same
# way, through a character outside ASCII, or when the job's title is none; for an ASCII name the
# two are the same. When they do not agree, the comment is in a code page the queue cannot
# know, and the PDF gets a plain title of the queue's own, its name. The title goes in as a
# DOCINFO pdfmark, which Ghostscript prefers to the comment; cups-pdf-name.sh names the file
# after it.
# Arguments as CUPS gives every filter: job id, user, title, copies, options [, file].
import os
import re
import sys

# What the job's title is when it tells nothing of the name: CUPS names a job "Untitled" when the
# title it was given is no valid UTF-8, as Wine's cut title is when the cut leaves stray bytes
# that break it (about one print in ten). The comment is then the only name there is.
UNNAMED_JOB_TITLES = ("", "Untitled")
# The Windows code page of the programs' Wine (LC_ALL=ja_JP.UTF-8).
CLIENT_CODE_PAGE = "cp932"


def ps_string(text):
    # The bytes of a PostScript string literal's body: its escapes undone.
    out = bytearray()
    escapes = {ord("n"): 10, ord("r"): 13, ord("t"): 9, ord("b"): 8, ord("f"): 12}
    i = 0
    while i < len(text):
        c = text[i]
        if c != ord("\\") or i + 1 == len(text):
            out.append(c)
            i += 1
            continue
        m = re.match(rb"[0-7]{1,3}", text[i + 1:i + 4])
        if m:
            out.append(int(m.group(0), 8) & 0xFF)
            i += 1 + len(m.group(0))
        else:
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
    return bytes(out)


def comment_title(header):
    # The "%%Title:" comment's bytes, the parentheses of a string literal taken off; None without one.
    for line in header:
        if line.startswith(b"%%Title:"):
            value = line[len(b"%%Title:"):].strip()
            if value.startswith(b"(") and value.endswith(b")"):
                return ps_string(value[1:-1])
            return value
    return None


def readable(text):
    # Control characters and bytes that were no UTF-8 (kept by Python as lone surrogates) go.
    return "".join(c for c in text if ord(c) >= 32 and not 0xDC80 <= ord(c) <= 0xDCFF).strip()


def document_name(job_title, comment):
    if comment is None or max(comment, default=0) < 0x80:
        return job_title
    try:
        name = readable(comment.decode(CLIENT_CODE_PAGE))
    except UnicodeDecodeError:
        return ""
    # Only the job title's start can be compared: it is cut short, and what Wine leaves after
    # the cut is not always a broken character that readable() drops. The comment was read in
    # the right code page when the two agree through a character outside ASCII, which a wrong
    # code page reads as another.
    if job_title in UNNAMED_JOB_TITLES:
        return name
    same = os.path.commonprefix([name, job_title])
    return name if any(ord(c) >= 0x80 for c in same) else ""


def ps_utf16(text):
    # A PostScript hex string of UTF-16BE with its byte-order mark: a PDF text string.
    return "<FEFF" + text.encode("utf-16-be").hex().upper() + ">"


def docinfo(title):
    return ("/pdfmark where {pop} {userdict /pdfmark /cleartomark load put} ifelse\n"
            "[ /Title %s /DOCINFO pdfmark\n" % ps_utf16(title)).encode("ascii")


def main():
    if len(sys.argv) < 6:
        sys.stderr.write("ERROR: usage: job user title copies options [file]\n")
        return 1
    job_title = readable(sys.argv[3])
    source = open(sys.argv[6], "rb") if len(sys.argv) > 6 else sys.stdin.buffer
    out = sys.stdout.buffer
    # The header comments, up to "%%EndComments" or the first line that is none; the mark goes
    # after them, before the prolog.
    header = []
    rest = b""
    for line in source:
        if not line.startswith(b"%") and header:
            rest = line
            break
        header.append(line)
        if line.startswith(b"%%EndComments") or len(header) > 200:
            break
    name = document_name(job_title, comment_title(header)) or os.environ.get("PRINTER", "PDF")
    sys.stderr.write("DEBUG: PDF title: %s\n" % name)
    out.writelines(header)
    if header:
        out.write(docinfo(name))
    out.write(rest)
    for line in source:
        out.write(line)
    out.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
