# Reads a captured screen; prints the rogue-like move keys of a shortest walk over the map
# panel (rows 1-22, columns 13-78) from '@' to the target symbol, one key a line. Walls '#',
# shop entrances, creatures (letters) and blank (unknown) cells are not walked on, but for
# the target itself.
{ line[NR - 1] = $0 }
END {
    for (r = 1; r <= 22; r++) for (c = 13; c <= 78; c++) {
        ch = substr(line[r], c + 1, 1)
        if (ch == "@") { sr = r; sc = c }
        if (ch == target) { tr = r; tc = c }
    }
    if (sr == "" || tr == "") exit 1
    split("-1 -1 -1 0 0 1 1 1", dys, " "); split("-1 0 1 -1 1 -1 0 1", dxs, " ")
    split("y k u h l b j n", keys, " ")
    head = 0; tail = 0; qr[tail] = sr; qc[tail] = sc; tail++; seen[sr, sc] = 1
    while (head < tail) {
        r = qr[head]; c = qc[head]; head++
        if (r == tr && c == tc) break
        for (d = 1; d <= 8; d++) {
            nr = r + dys[d]; nc = c + dxs[d]
            if (nr < 1 || nr > 22 || nc < 13 || nc > 78 || ((nr, nc) in seen)) continue
            ch = substr(line[nr], nc + 1, 1)
            if (!(nr == tr && nc == tc) && (ch == "#" || ch == " " || ch == "" || ch ~ /[0-9A-Za-z]/)) continue
            seen[nr, nc] = 1; from[nr, nc] = d; qr[tail] = nr; qc[tail] = nc; tail++
        }
    }
    if (!((tr, tc) in seen)) exit 1
    n = 0; r = tr; c = tc
    while (r != sr || c != sc) { d = from[r, c]; path[n++] = keys[d]; r -= dys[d]; c -= dxs[d] }
    for (i = n - 1; i >= 0; i--) print path[i]
}
