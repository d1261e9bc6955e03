"""Copies a zip archive with only its N smallest entries, their bytes (also when encrypted) as they are."""
import struct, sys
data = open(sys.argv[1], "rb").read()
eocd = data.rfind(b"PK\x05\x06")
count, cd_size, cd_offset = struct.unpack_from("<HII", data, eocd + 10)
entries, at = [], cd_offset
for _ in range(count):
    name_len, extra_len, comment_len = struct.unpack_from("<HHH", data, at + 28)
    size = 46 + name_len + extra_len + comment_len
    compressed, = struct.unpack_from("<I", data, at + 20)
    local, = struct.unpack_from("<I", data, at + 42)
    entries.append((local, compressed, data[at:at + size]))
    at += size
ends = sorted(e[0] for e in entries) + [cd_offset]
extent = {start: ends[i + 1] for i, start in enumerate(ends[:-1])}
chosen = sorted(entries, key=lambda e: e[1])[: int(sys.argv[3])]
out, directory = bytearray(), bytearray()
for local, _, central in chosen:
    record = bytearray(central)
    struct.pack_into("<I", record, 42, len(out))
    out += data[local:extent[local]]
    directory += record
eocd_record = bytearray(data[eocd:eocd + 22])
struct.pack_into("<HHIIH", eocd_record, 8, len(chosen), len(chosen), len(directory), len(out), 0)
open(sys.argv[2], "wb").write(bytes(out + directory + eocd_record))
