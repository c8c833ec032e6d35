#!/usr/bin/env bash
# Compares the digest of every text over the sweep's test grid from two
# builds' sweep_digest, e.g. Linux and Windows under wine: the same digest is
# the same digits in every case.
#   same_digits.sh 'COMMAND ONE' 'COMMAND TWO'
set -euo pipefail
one=$(eval "$1" | tr -d "\r")
two=$(eval "$2" | tr -d "\r")
echo "one: $one"
echo "two: $two"
[ "$one" = "$two" ] || { echo "FAIL: the two builds show different digits"; exit 1; }
echo "same digits"
