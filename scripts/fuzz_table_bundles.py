"""Writes a bundle for each table of a configuration bundle into a folder, each with the table's first N rows."""
import os, struct, sys

SIGNATURE = b"Quorvane bundle 1"


def read_entries(data):
    if not data.startswith(SIGNATURE):
        sys.exit(f"{sys.argv[1]} is not a bundle")
    at = len(SIGNATURE)

    def take(size):
        nonlocal at
        at += size
        return data[at - size:at]

    def count():
        return struct.unpack("<I", take(4))[0]

    heads = [(take(count()), take(count()), count()) for _ in range(count())]
    return [(kind, name, take(size)) for kind, name, size in heads]


def write_bundle(file, entries):
    out = bytearray(SIGNATURE) + struct.pack("<I", len(entries))
    for kind, name, text in entries:
        out += struct.pack("<I", len(kind)) + kind + struct.pack("<I", len(name)) + name + struct.pack("<I", len(text))
    for _, _, text in entries:
        out += text
    open(file, "wb").write(out)


def first_rows(text, rows):
    """A table's text holds one row a line; the first rows, still one array."""
    lines = text.split(b"\n")
    if len(lines) <= rows:
        return text
    return b"\n".join(lines[:rows]).rstrip().rstrip(b",") + b"]"


bundle, folder, rows = sys.argv[1], sys.argv[2], int(sys.argv[3])
for kind, name, text in read_entries(open(bundle, "rb").read()):
    if kind == b"Text":
        write_bundle(os.path.join(folder, name.decode() + ".ab"), [(kind, name, first_rows(text, rows))])
