#!/usr/bin/env bash
# Compiles a configured tintora.exe.rc or tintora.com.rc and checks the icon and the version
# record in the result: the record in Russian and in English, naming FILE_NAME as its file.
# Usage: check-version-record.sh RC_FILE FILE_NAME [SITE_URL]
# Without SITE_URL the Comments value only has to end in some http(s) address.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    echo "usage: $0 RC_FILE FILE_NAME [SITE_URL]" >&2
    exit 2
fi
rc_file=$1
file_name=$2
site_url=${3:-}
if [[ ! -f $rc_file ]]; then
    echo "$0: no such file: $rc_file" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# windres preprocesses with the MinGW gcc; the host one serves as well, since tintora.rc
# needs no Windows headers.
preprocessor=()
if ! command -v i686-w64-mingw32-gcc >/dev/null; then
    preprocessor=(--preprocessor=cpp --preprocessor-arg=-xc --define RC_INVOKED)
fi
i686-w64-mingw32-windres "${preprocessor[@]}" --input "$rc_file" --output-format res \
    --output "$work/tintora.res"

python3 - "$work/tintora.res" "$file_name" "$site_url" <<'PYTHON'
import re
import struct
import sys

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16
res_file, file_name, site_url = sys.argv[1:4]
STRINGS = {
    "CompanyName": "Ochrewick Studio",
    "FileDescription": "RGB => Web-цвет",
    "FileVersion": "1.0.0.1",
    "InternalName": "TINTORA",
    "LegalCopyright": "Ochrewick Studio",
    "LegalTrademarks": "Ochrewick Studio, TINTORA icon",
    "OriginalFilename": file_name,
    "ProductName": "TINTORA",
    "ProductVersion": "1.0.0.1",
}
# Each table: its strings and how Comments begins before the site.
TABLES = {
    "041904E3": (STRINGS, "Для загрузки новой версии посетите наш сайт - "),
    "040904B0": (dict(STRINGS, FileDescription="RGB => hex colour code"),
                 "For a new version, visit our site - "),
}
# The icon's pictures as Windows picks among them: (size, bits per pixel); 0 is 256 pixels.
ICON_PICTURES = [(48, 8)] + [(size % 256, 32) for size in (16, 20, 24, 32, 40, 48, 64, 256)]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def align(offset):
    return (offset + 3) & ~3


def read_string(data, offset):
    """A NUL-terminated UTF-16 string and the offset just past it."""
    end = offset
    while data[end:end + 2] != b"\0\0":
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_id(data, offset):
    """A resource type or name: an ordinal after 0xFFFF, or a string."""
    if struct.unpack_from("<H", data, offset)[0] == 0xFFFF:
        return struct.unpack_from("<H", data, offset + 2)[0], offset + 4
    return read_string(data, offset)


def resources(data):
    offset = 0
    while offset < len(data):
        size, header_size = struct.unpack_from("<II", data, offset)
        kind, next_field = read_id(data, offset + 8)
        name, _ = read_id(data, next_field)
        body = offset + header_size
        yield kind, name, data[body:body + size]
        offset = align(body + size)


def version_node(data, offset=0):
    """One node of the VS_VERSIONINFO tree: (key, value bytes, text flag, children)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, offset)
    key, value_start = read_string(data, offset + 6)
    value_start = align(value_start)
    value_size = value_length * 2 if is_text else value_length
    value = data[value_start:value_start + value_size]
    children = []
    child = align(value_start + value_size)
    while child < offset + length:
        children.append(version_node(data, child))
        child = align(child + struct.unpack_from("<H", data, child)[0])
    return key, value, is_text, children


def text(value):
    return value.decode("utf-16-le").rstrip("\0")


found = {(kind, name): body for kind, name, body in resources(open(res_file, "rb").read())}

check((RT_GROUP_ICON, "MAINICON") in found, "no ICON resource named MAINICON")
check(any(kind == RT_ICON for kind, _ in found), "no icon image in the resources")
group = found.get((RT_GROUP_ICON, "MAINICON"), b"\0" * 6)
pictures = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
            for i in range(struct.unpack_from("<H", group, 4)[0])]
check([(width, bits) for width, _, _, _, _, bits, _, _ in pictures] == ICON_PICTURES,
      f"the icon's pictures are {pictures}")

versions = [body for (kind, _), body in found.items() if kind == RT_VERSION]
check(len(versions) == 1, f"expected one VERSIONINFO, found {len(versions)}")
if versions:
    key, fixed, _, blocks = version_node(versions[0])
    check(key == "VS_VERSION_INFO", f"version record is named {key!r}")
    (signature, _, file_ms, file_ls, product_ms, product_ls, _, flags, os_, type_) = (
        struct.unpack_from("<10I", fixed))
    check(signature == 0xFEEF04BD, "no fixed file info in the version record")
    check((file_ms, file_ls) == (0x10000, 1), "FILEVERSION is not 1,0,0,1")
    check((product_ms, product_ls) == (0x10000, 1), "PRODUCTVERSION is not 1,0,0,1")
    check(flags == 0, f"FILEFLAGS is {flags:#x}, expected 0")
    check(os_ == 4, f"FILEOS is {os_:#x}, expected VOS__WINDOWS32 (0x4)")
    check(type_ == 1, f"FILETYPE is {type_:#x}, expected VFT_APP (0x1)")

    blocks = {key: children for key, _, _, children in blocks}
    tables = {key: children for key, _, _, children in blocks.get("StringFileInfo", [])}
    check(list(tables) == list(TABLES),
          f"string tables are {list(tables)}, expected {list(TABLES)}")
    for table, (strings, comments_prefix) in TABLES.items():
        values = {key: text(value) for key, value, _, _ in tables.get(table, [])}
        for key, expected in strings.items():
            check(values.get(key) == expected,
                  f"{table}: {key} is {values.get(key)!r}, expected {expected!r}")
        comments = values.get("Comments", "")
        url = comments[len(comments_prefix):]
        if not comments.startswith(comments_prefix):
            check(False, f"{table}: Comments is {comments!r}, "
                         f"expected {comments_prefix!r} and the site")
        elif site_url:
            check(url == site_url,
                  f"{table}: site address in Comments is {url!r}, expected {site_url!r}")
        else:
            check(re.fullmatch(r"https?://\S+", url),
                  f"{table}: no site address in Comments: {url!r}")

    translations = [value for key, value, _, _ in blocks.get("VarFileInfo", [])
                    if key == "Translation"]
    check(translations == [struct.pack("<HHHH", 0x0419, 1251, 0x0409, 1200)],
          "Translation is not 0x0419 (Russian), 1251 and 0x0409 (English), 1200")

for message in failures:
    print(f"version record: {message}", file=sys.stderr)
sys.exit(1 if failures else 0)
PYTHON
echo "version record OK: $rc_file"
