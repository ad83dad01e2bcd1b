#!/usr/bin/env python3
"""Tells whether two part documents differ only by the last digits of their
numbers: a value a different processor's mathematics library rounds one unit
in the last place apart. Everything else must be the same text.

usage: same_document.py SAVED BUILT; exits 0 if they are the same part."""
import re
import sys

NUMBER = re.compile(r"-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?")


def pieces(text):
    return NUMBER.split(text), [float(n) for n in NUMBER.findall(text)]


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        saved_words, saved_numbers = pieces(f.read())
    with open(sys.argv[2], encoding="utf-8") as f:
        built_words, built_numbers = pieces(f.read())
    if saved_words != built_words or len(saved_numbers) != len(built_numbers):
        for i, (a, b) in enumerate(zip(saved_words, built_words)):
            if a != b:
                print(f"the text differs: saved {a!r}, built {b!r}")
                return 1
        print("the documents hold different numbers of values")
        return 1
    for a, b in zip(saved_numbers, built_numbers):
        if abs(a - b) > 1e-12 * max(abs(a), abs(b), 1e-300) and abs(a - b) > 1e-15:
            print(f"a value differs: saved {a!r}, built {b!r}")
            return 1
    print("the documents differ only in the last digits of some values")
    return 0


if __name__ == "__main__":
    sys.exit(main())
