#!/bin/sh
# makensis for CPack: a 64-bit Unicode installer (its Russian names; a 64-bit program) from the
# UTF-8 script CPack writes. CPack cannot pass an option holding a space, and its NSIS template
# names no target.
exec makensis -INPUTCHARSET UTF8 "-XTarget amd64-unicode" "$@"
