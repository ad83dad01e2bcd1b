#!/usr/bin/python3
"""Checks a data sheet that `rovindel sheet` wrote, with a reader of its own:
the header, the two merged bold section titles, the frame's border weights,
the number format of the value column, the angle symbol as text and the
values as numbers."""
import sys

import openpyxl

ws = openpyxl.load_workbook(sys.argv[1]).active
# The value column's number format reaches past the table; the table ends
# with its last term.
rows = max(r for r in range(1, ws.max_row + 1) if ws.cell(r, 4).value)
assert [ws.cell(1, c).value for c in range(1, 5)] == ["SYMBOL", "VALUE", "UNIT", "TERM"]
assert all(ws.cell(1, c).font.b and ws.cell(1, c).alignment.horizontal == "center" for c in range(1, 5))
titles = [str(r) for r in ws.merged_cells.ranges]
assert len(titles) == 2, titles
for title in titles:
    first = ws[title.split(":")[0]]
    assert first.value in ("PINION", "PINION (ENLARGED)", "GEAR", "GEAR (INTERNAL)"), first.value
    assert first.font.b and first.alignment.horizontal == "center"
assert ws["A1"].border.top.style == "thick" and ws["A1"].border.left.style == "thick"
assert ws["D1"].border.right.style == "thick" and ws.cell(rows, 1).border.left.style == "thick"
bottom = [r for r in range(rows, ws.max_row + 1) if ws.cell(r, 2).border.bottom.style == "thick"]
assert bottom and all(ws.cell(r, 2).border.bottom.style == "medium" for r in range(1, bottom[0])), bottom
assert ws["B3"].border.left.style == "medium" and ws["B3"].border.bottom.style == "medium"
values = {ws.cell(r, 4).value: ws.cell(r, 2) for r in range(rows, 1, -1) if ws.cell(r, 4).value}
angle = values["Pressure Angle"]
assert ws.cell(angle.row, 1).value == "\u00f8" and ws.cell(angle.row, 1).data_type == "s"
for term in ("Pressure Angle", "Center Distance", "Number of Teeth", "Face Width", "Max Runout"):
    cell = values[term]
    assert cell.data_type == "n" and isinstance(cell.value, (int, float)), (term, cell.value)
    assert cell.number_format == "0.0000", (term, cell.number_format)
print("data sheet checked:", sys.argv[1], rows, "rows")
