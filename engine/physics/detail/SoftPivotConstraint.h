#pragma once
// A pivot that pulls its two anchors together like a damped spring of the given frequency (Hz)
// and damping ratio, solved implicitly inside Chipmunk's iterations so that it stays stable at
// any stiffness. With m the effective mass at the anchors (the mean of the inverse mass matrix's
// diagonal, inverted): k = m (2 pi f)^2 and c = 2 m zeta (2 pi f).
#include <chipmunk/chipmunk.h>

namespace engine::physics {

cpConstraint* newSoftPivot(cpBody* a, cpBody* b, cpVect anchorA, cpVect anchorB, double frequency,
                           double damping);
void setSoftPivotAnchors(cpConstraint* constraint, cpVect anchorA, cpVect anchorB);

}  // namespace engine::physics
