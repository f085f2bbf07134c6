#pragma once
// 3 × 3 colour matrices, row-major (first index the row), for the hue shader.
//
// hueMatrix turns colours about the grey axis by `angle` radians; with
// c = cos, s = sin, d = (1 + 2c)/3, p = (1 - c)/3 + s/√3, q = (1 - c)/3 - s/√3
// it gives rows (d, p, q), (q, d, p), (p, q, d). Uploaded untransposed, its
// first row becomes the shader matrix's first column, so a texel (r, g, b)
// comes out as (d r + q g + p b, p r + d g + q b, q r + p g + d b).

void xRotateMat(float mat[3][3], float rs, float rc);
void yRotateMat(float mat[3][3], float rs, float rc);
void zRotateMat(float mat[3][3], float rs, float rc);
// c = b × a; c may be a or b.
void matrixMult(const float a[3][3], const float b[3][3], float c[3][3]);
void hueMatrix(float mat[3][3], float angle);
// Every element times alpha.
void premultiplyAlpha(float mat[3][3], float alpha);
