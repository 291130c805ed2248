#!/usr/bin/env python3
"""Places a library's sources into unity-build units where they cannot change each other's
meaning. Sources of a unit share one translation unit, so what one source keeps to itself (its
unnamed namespaces, its static functions and variables, a macro it leaves defined, a
using-directive at file scope) is seen by the sources after it. Two definitions of one name fail
to compile, but a file-local function of one source beside a function of the same name that
another source calls would silently join that call's overload set. So two sources share a unit
only when no name one keeps to itself (or leaves defined as a macro) is a name in the other;
a source with a using-directive at file scope gets a unit of its own. Names reached through an
object or a scope (a.f, p->f, X::f) do not count.

    VoUnityCheck.py SIZE SOURCE...             prints "unit|source" lines, units of up to SIZE
                                               sources, in the order given
    VoUnityCheck.py --verify PLACED REGROUP    checks a placement again after edits; on a clash
                                               names it, touches REGROUP and exits 1
"""
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
KEYWORDS = {
    "const", "constexpr", "static", "inline", "extern", "struct", "class", "enum", "union",
    "typedef", "using", "template", "typename", "unsigned", "signed", "long", "short", "int",
    "char", "bool", "void", "double", "float", "auto", "volatile", "operator", "return", "if",
    "for", "while", "switch", "sizeof", "new", "delete", "namespace", "thread_local", "mutable",
    "noexcept", "override", "final", "virtual", "friend", "public", "private", "protected",
    "WINAPI", "CALLBACK", "APIENTRY", "__stdcall", "__cdecl", "alignas", "decltype", "default",
}


LEXEMES = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip(text):
    """The text without comments, string and character literals (kept as empty quotes)."""
    def blank(m):
        t = m.group(0)
        if t.startswith("//"):
            return ""
        if t.startswith("/*"):
            return " "
        return "\'\'" if t.startswith("\'") else '""'
    return LEXEMES.sub(blank, text)


def declared_name(statement):
    """The name a declaration statement at namespace scope introduces, or None."""
    s = re.sub(r"\s+", " ", statement).strip()
    if not s or s.startswith("#"):
        return None
    m = re.match(r"(?:template ?<[^;{]*> ?)?(?:typedef .*?(\w+) ?;?$)", s)
    if m:
        return m.group(1)
    m = re.match(r"(?:template ?<.*?> ?)?(?:struct|class|union|enum(?: class| struct)?) (\w+)", s)
    if m:
        return m.group(1)
    m = re.match(r"using (\w+) ?=", s)
    if m:
        return m.group(1)
    if s.startswith("using ") or s.startswith("namespace") or s.startswith("static_assert"):
        return None
    # A function: the name just before the first parenthesis at this level.
    head = re.split(r"[=({\[;]", s, 1)
    if "(" in s and (s.find("(") < s.find("=") or "=" not in s):
        before = s[: s.find("(")]
        names = [t for t in IDENT.findall(before) if t not in KEYWORDS]
        if before.rstrip().endswith(">") or "operator" in before:
            return None
        return names[-1] if names else None
    names = [t for t in IDENT.findall(head[0]) if t not in KEYWORDS]
    return names[-1] if names else None


def statements(body):
    """Splits code at one brace level into its declarations (nested braces kept whole)."""
    out, depth, start = [], 0, 0
    i = 0
    while i < len(body):
        c = body[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                # A function body or a type ends the declaration unless a ';' follows.
                j = i + 1
                while j < len(body) and body[j] in " \t\r\n":
                    j += 1
                if j >= len(body) or body[j] != ";":
                    out.append(body[start:i + 1])
                    start = i + 1
        elif c == ";" and depth == 0:
            out.append(body[start:i + 1])
            start = i + 1
        i += 1
    return out


def file_locals(code):
    """Names the file keeps to itself: those of its unnamed namespaces and its static
    declarations at file scope (written from the first column)."""
    names = set()
    code = "\n".join(l for l in code.split("\n") if not l.lstrip().startswith("#"))
    for m in re.finditer(r"\bnamespace\s*\{", code):
        j, d = m.end(), 1
        while j < len(code) and d:
            d += {"{": 1, "}": -1}.get(code[j], 0)
            j += 1
        for st in statements(code[m.end():j - 1]):
            name = declared_name(st)
            if name:
                names.add(name)
            flat = re.sub(r"\s+", " ", st).strip()
            body = re.match(r"(?:typedef )?enum(?: class| struct)?(?: \w+)?(?: ?: ?[\w:]+)? ?\{(.*)\}", flat)
            if body:
                names.update(re.findall(r"(?:^|,) ?(\w+)", body.group(1)))
            elif "(" not in flat.split("=")[0]:
                # Further declarators of one declaration: "const int kA = 1, kB = 2;".
                names.update(re.findall(r", ?(\w+) ?(?:=|\[|;|$)", re.sub(r"\([^()]*\)|\{[^{}]*\}", "", flat)))
    for m in re.finditer(r"^static\b[^;{]*", code, re.M):
        name = declared_name(m.group(0) + ";")
        if name:
            names.add(name)
    return names


def facts(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        raw = f.read()
    code = strip(raw)
    # Members reached through an object or a scope are not looked up among file locals.
    plain = re.sub(r"(\.|->|::)\s*[A-Za-z_]\w*", " ", code)
    defined = set(re.findall(r"^\s*#\s*define\s+(\w+)", raw, re.M))
    undefined = set(re.findall(r"^\s*#\s*undef\s+(\w+)", raw, re.M))
    return {
        "locals": file_locals(code),
        "tokens": set(IDENT.findall(plain)),
        "macros": defined - undefined,
        "alone": re.search(r"^\s*using\s+namespace\s+[\w:]+\s*;", code, re.M) is not None,
    }


def clash(a, b):
    """What makes two sources unfit for one unit, or None."""
    for x, y in ((a, b), (b, a)):
        common = x["facts"]["locals"] & y["facts"]["tokens"]
        if common:
            return f"{x['path']} keeps '{sorted(common)[0]}' to itself, a name in {y['path']}"
        common = x["facts"]["macros"] & y["facts"]["tokens"]
        if common:
            return f"{x['path']} defines macro '{sorted(common)[0]}', a name in {y['path']}"
    return None


def groups(paths, batch):
    """Puts each source, in order, into the first unit not yet full whose sources it cannot
    disturb nor be disturbed by; a source with a using-directive at file scope stays alone."""
    units = []
    for path in paths:
        me = {"path": path, "facts": facts(path)}
        home = None
        if not me["facts"]["alone"]:
            for unit in units:
                if len(unit) < batch and not unit[0]["facts"]["alone"] and not any(clash(me, o) for o in unit):
                    home = unit
                    break
        if home is None:
            home = []
            units.append(home)
        home.append(me)
    return units


def verify(placed_file, regroup):
    """After edits: each unit of the recorded placement still free of clashes. When one is not,
    touches the regroup file (a configure dependency), so that the next build places the
    sources anew, and fails this one."""
    units = {}
    with open(placed_file, encoding="utf-8") as f:
        for line in f:
            number, path = line.rstrip("\n").split("|", 1)
            units.setdefault(number, []).append({"path": path, "facts": facts(path)})
    found = []
    for unit in units.values():
        for i, a in enumerate(unit):
            for b in unit[i + 1:]:
                why = clash(a, b)
                if why:
                    found.append(why)
            if a["facts"]["alone"] and len(unit) > 1:
                found.append(f"{a['path']} has a using-directive at file scope")
    if not found:
        return 0
    for why in found:
        print(why, file=sys.stderr)
    print("the unity units are placed anew: build again", file=sys.stderr)
    with open(regroup, "a", encoding="utf-8"):
        pass
    os.utime(regroup, None)
    return 1


def main():
    if sys.argv[1] == "--verify":
        return verify(sys.argv[2], sys.argv[3])
    batch = int(sys.argv[1])
    for number, unit in enumerate(groups(sys.argv[2:], batch)):
        for source in unit:
            print(f"{number}|{source['path']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
