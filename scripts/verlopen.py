#!/usr/bin/env python3
"""Writes a copy of a guide whose end date lies in the past (1 December 2026), for the screenshot
of the author's warning. The end date is the guide's first field after the version: a TDateTime
(days since 30 December 1899) stored as a little-endian double at byte 4."""
import datetime
import struct
import sys

bron, doel = sys.argv[1], sys.argv[2]
data = bytearray(open(bron, "rb").read())
oud = struct.unpack_from("<d", data, 4)[0]
dag = (datetime.date(2026, 12, 1) - datetime.date(1899, 12, 30)).days
struct.pack_into("<d", data, 4, dag + (oud - int(oud)))
open(doel, "wb").write(data)
