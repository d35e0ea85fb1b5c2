#!/bin/sh
# Makes the files bench_lecture_fichiers reads, in the folder $1 (made).
set -e
mkdir -p "$1"
cd "$1"
python3 - <<'PY'
ligne = b"0" + b"x" * 997 + b"\r\n"
with open("multific.zub", "wb") as f:
    f.write(b"1\r\n1Fichier standard\r\n" + b"".join(b"0Fichier %d\r\n" % k for k in range(1, 10)))
    for _ in range(300 * 1000):
        f.write(ligne)
with open("aide.ini", "wb") as f:
    f.write(b"[Aide pour SCRIVOK]\r\n120\r\n340\r\n1000000\r\n" + b"Page : 05\r\n" * 1000000)
with open("macro.ini", "wb") as f:
    f.write(b"Essai\r\n1\r\n" + b"p" * (10 * 1000 * 1000) + b"\r\n" + b"0\r\n\r\n" * 13)
PY
truncate -s 500M texte.txt
