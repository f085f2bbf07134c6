/*
 * Composes a hue rotation from plain rotations about the x, y and z axes. The three rotation
 * functions overwrite their matrix, taking a sine and a cosine rather than an angle, and `turn`
 * multiplies each further step onto the result so far.
 */
#include "ui/hue_matrix.h"

#include <cmath>

namespace {

void set_rows(float mat[3][3], const float (&rows)[3][3]) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) mat[i][j] = rows[i][j];
  }
}

// mat = mat × a rotation, as hueMatrix builds it step by step.
void turn(float mat[3][3], void (*rotation)(float[3][3], float, float), float rs, float rc) {
  float rot[3][3];
  rotation(rot, rs, rc);
  matrixMult(rot, mat, mat);
}

}  // namespace

void xRotateMat(float mat[3][3], float rs, float rc) { set_rows(mat, {{1, 0, 0}, {0, rc, rs}, {0, -rs, rc}}); }

void yRotateMat(float mat[3][3], float rs, float rc) { set_rows(mat, {{rc, 0, -rs}, {0, 1, 0}, {rs, 0, rc}}); }

void zRotateMat(float mat[3][3], float rs, float rc) { set_rows(mat, {{rc, rs, 0}, {-rs, rc, 0}, {0, 0, 1}}); }

void matrixMult(const float a[3][3], const float b[3][3], float c[3][3]) {
  // The product is collected in a local matrix because c may be one of the inputs; writing to it
  // directly would spoil elements still to be read.
  float product[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) product[i][j] = b[i][0] * a[0][j] + b[i][1] * a[1][j] + b[i][2] * a[2][j];
  }
  set_rows(c, product);
}

// The previous contents of mat do not matter, since the first rotation overwrites them. An angle
// of 0 gives the identity, up to rounding.
void hueMatrix(float mat[3][3], float angle) {
  const float inv_sqrt2 = 0.70710677f;
  const float inv_sqrt3 = 0.57735026f;
  const float sqrt_two_thirds = 0.81649661f;
  // Turn the grey axis onto z, rotate about it, and turn it back.
  xRotateMat(mat, inv_sqrt2, inv_sqrt2);
  // Taken as a row vector, grey (1, 1, 1) is (1, 0, √2) after the x turn and (0, 0, √3) after this
  // one, so the z turn leaves greys unchanged.
  turn(mat, yRotateMat, -inv_sqrt3, sqrt_two_thirds);
  turn(mat, zRotateMat, std::sin(angle), std::cos(angle));
  // The two alignment turns are undone in reverse order, each with its sine negated.
  turn(mat, yRotateMat, inv_sqrt3, sqrt_two_thirds);
  turn(mat, xRotateMat, -inv_sqrt2, inv_sqrt2);
}

// Works in place, so a second call scales the matrix again.
void premultiplyAlpha(float mat[3][3], float alpha) {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) mat[i][j] *= alpha;
  }
}
