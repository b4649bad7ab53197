#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Équipe Dorvix <equipe@dorvix.org>
"""Gives a document compiled by chmcmd the same bytes whenever it is compiled.

chmcmd stamps the time of day of the compilation, in milliseconds, in two places: the ITSF
header (big-endian, at offset 0x10) and the entry of code 10 of the /#SYSTEM file (little-endian),
which lies in the uncompressed section 0. Both are set here to the time of day of
SOURCE_DATE_EPOCH, or to 0 when it is not set. The file keeps its size; every other byte is left
as it is. Any layout this script does not recognise stops it with an error instead of a guess.

    reproducible_chm.py dorvix.chm
"""

import os
import struct
import sys


class ChmLayoutError(Exception):
    pass


def read_encint(data, at):
    """An ENCINT of the directory: 7 bits a byte, most significant first, high bit continues."""
    value = 0
    while True:
        if at >= len(data):
            raise ChmLayoutError("directory entry runs past its chunk")
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def find_entry(chm, wanted):
    """Section, offset and length of the directory entry named wanted (bytes)."""
    if chm[0:4] != b"ITSF" or struct.unpack_from("<I", chm, 4)[0] != 3:
        raise ChmLayoutError("not an ITSF version 3 file")
    directory_offset, _ = struct.unpack_from("<QQ", chm, 0x48)
    itsp = chm[directory_offset:]
    if itsp[0:4] != b"ITSP":
        raise ChmLayoutError("no ITSP directory header")
    header_length, _, chunk_size = struct.unpack_from("<III", itsp, 8)
    chunk_count = struct.unpack_from("<I", itsp, 0x2C)[0]
    for index in range(chunk_count):
        start = directory_offset + header_length + index * chunk_size
        chunk = chm[start:start + chunk_size]
        if chunk[0:4] != b"PMGL":
            continue
        free_space = struct.unpack_from("<I", chunk, 4)[0]
        at, end = 20, chunk_size - free_space
        while at < end:
            name_length, at = read_encint(chunk, at)
            name = chunk[at:at + name_length]
            at += name_length
            section, at = read_encint(chunk, at)
            offset, at = read_encint(chunk, at)
            length, at = read_encint(chunk, at)
            if name == wanted:
                return section, offset, length
    raise ChmLayoutError(f"no directory entry {wanted.decode()}")


def time_of_day_ms():
    epoch = os.environ.get("SOURCE_DATE_EPOCH", "").strip()
    if not epoch:
        return 0
    if not epoch.isdigit():
        raise ChmLayoutError(f"SOURCE_DATE_EPOCH is not a number of seconds: {epoch!r}")
    return int(epoch) % 86400 * 1000


def make_reproducible(chm):
    stamp = time_of_day_ms()
    struct.pack_into(">I", chm, 0x10, stamp)

    section, offset, length = find_entry(chm, b"/#SYSTEM")
    if section != 0:
        raise ChmLayoutError("/#SYSTEM is not in the uncompressed section")
    content_offset = struct.unpack_from("<Q", chm, 0x58)[0]
    start = content_offset + offset
    end = start + length
    if end > len(chm) or length < 4:
        raise ChmLayoutError("/#SYSTEM lies outside the file")
    at = start + 4  # after the version of the /#SYSTEM file
    while at + 4 <= end:
        code, size = struct.unpack_from("<HH", chm, at)
        if code == 10:
            if size != 4:
                raise ChmLayoutError("the time stamp entry of /#SYSTEM is not 4 bytes")
            struct.pack_into("<I", chm, at + 4, stamp)
            return
        at += 4 + size
    raise ChmLayoutError("/#SYSTEM has no time stamp entry")


def main(argv):
    if len(argv) != 2:
        print(f"usage: {argv[0]} DOCUMENT.chm", file=sys.stderr)
        return 2
    try:
        with open(argv[1], "rb") as f:
            chm = bytearray(f.read())
        make_reproducible(chm)
    except (OSError, ChmLayoutError, struct.error) as error:
        print(f"{argv[1]}: {error}", file=sys.stderr)
        return 1
    with open(argv[1], "r+b") as f:
        f.write(chm)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
