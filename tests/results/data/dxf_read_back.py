"""Reads DXF drawings back with ezdxf and prints what the tests compare, one line a fact.

For each file: "FILE <name> <errors> <dxf version> <$INSUNITS>", the audit's error messages as
"ERROR <text>", then one line per model-space entity, tab-separated:
  LWPOLYLINE <layer> <closed> <x,y,bulge;...>
  TEXT <layer> <text> <x> <y> <height> <rotation> <halign> <align x> <align y>
  CIRCLE <layer> <x> <y> <radius>
  LINE <layer> <x1> <y1> <x2> <y2>
Numbers with six decimals.
"""
import sys

import ezdxf


def f(x):
    return "%.6f" % x


def main(paths):
    for path in paths:
        try:
            doc = ezdxf.readfile(path)
        except Exception as e:  # a file ezdxf refuses is a finding, not a crash of the reader
            print("FILE\t%s\tunreadable\t%s" % (path, str(e).replace("\n", " ")))
            continue
        auditor = doc.audit()
        print("FILE\t%s\t%d\t%s\t%s" % (path, len(auditor.errors), doc.dxfversion, doc.header.get("$INSUNITS", "")))
        for e in auditor.errors:
            print("ERROR\t%s" % str(e.message).replace("\n", " "))
        for e in doc.modelspace():
            kind = e.dxftype()
            if kind == "LWPOLYLINE":
                points = ";".join("%s,%s,%s" % (f(x), f(y), f(b)) for x, y, b in e.get_points("xyb"))
                print("LWPOLYLINE\t%s\t%d\t%s" % (e.dxf.layer, int(e.closed), points))
            elif kind == "TEXT":
                a = e.dxf.get("align_point", (0.0, 0.0, 0.0))
                print("TEXT\t%s\t%s\t%s\t%s\t%s\t%s\t%d\t%s\t%s" % (
                    e.dxf.layer, e.dxf.text, f(e.dxf.insert[0]), f(e.dxf.insert[1]), f(e.dxf.height),
                    f(e.dxf.rotation), e.dxf.halign, f(a[0]), f(a[1])))
            elif kind == "CIRCLE":
                print("CIRCLE\t%s\t%s\t%s\t%s" % (e.dxf.layer, f(e.dxf.center[0]), f(e.dxf.center[1]), f(e.dxf.radius)))
            elif kind == "LINE":
                print("LINE\t%s\t%s\t%s\t%s\t%s" % (e.dxf.layer, f(e.dxf.start[0]), f(e.dxf.start[1]),
                                                   f(e.dxf.end[0]), f(e.dxf.end[1])))
            else:
                print("OTHER\t%s" % kind)


if __name__ == "__main__":
    main(sys.argv[1:])
