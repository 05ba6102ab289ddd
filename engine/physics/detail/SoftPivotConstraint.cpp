/*
 * Chipmunk drives this constraint through a table of functions: preStep prepares the step,
 * applyCachedImpulse starts from the impulse of the step before, and applyImpulse refines it in
 * each solver iteration. The spring becomes two terms at velocity level, a bias that closes part
 * of the gap and a softness, gamma, that lets the joint yield in proportion to the impulse built
 * up.
 */
#include "engine/physics/detail/SoftPivotConstraint.h"

// The private header declares Chipmunk's constraint base without C linkage of its own.
extern "C" {
#include <chipmunk/chipmunk_private.h>
}

#include <numbers>

namespace engine::physics {

namespace {

struct SoftPivot {
    // Must stay the first member, because soft() casts a cpConstraint pointer straight to the
    // whole struct.
    cpConstraint constraint;
    cpVect anchorA;
    cpVect anchorB;
    double frequency;
    double damping;
    cpVect r1;
    cpVect r2;
    cpMat2x2 massMatrix;
    cpVect bias;
    double gamma;
    cpVect accumulated;
};

SoftPivot* soft(cpConstraint* constraint) { return reinterpret_cast<SoftPivot*>(constraint); }

void preStep(cpConstraint* constraint, cpFloat dt) {
    SoftPivot* s = soft(constraint);
    cpBody* a = constraint->a;
    cpBody* b = constraint->b;
    s->r1 = cpTransformVect(a->transform, cpvsub(s->anchorA, a->cog));
    s->r2 = cpTransformVect(b->transform, cpvsub(s->anchorB, b->cog));

    const double invMass = a->m_inv + b->m_inv;
    const double k11 = invMass + a->i_inv * s->r1.y * s->r1.y + b->i_inv * s->r2.y * s->r2.y;
    const double k12 = -a->i_inv * s->r1.x * s->r1.y - b->i_inv * s->r2.x * s->r2.y;
    const double k22 = invMass + a->i_inv * s->r1.x * s->r1.x + b->i_inv * s->r2.x * s->r2.x;
    const double meanInverse = 0.5 * (k11 + k22);
    // Two bodies that cannot move give 0, and the negated test also catches NaN. The zero matrix
    // then makes applyImpulse add nothing.
    if (!(meanInverse > 0.0) || !std::isfinite(meanInverse)) {
        s->massMatrix = cpMat2x2New(0, 0, 0, 0);
        s->bias = cpvzero;
        s->gamma = 0.0;
        return;
    }
    const double mass = 1.0 / meanInverse;
    const double omega = 2.0 * std::numbers::pi * s->frequency;
    const double stiffness = mass * omega * omega;
    const double dampingCoef = 2.0 * mass * s->damping * omega;
    const double soft = dampingCoef + dt * stiffness;
    // Needs dt and soft above zero. With stiffness 100, dampingCoef 10 and dt 0.1, soft is 20,
    // gamma 0.5 and beta 0.5, so a gap of 4 pixels gives a bias of -20 pixels per second.
    s->gamma = 1.0 / (dt * soft);
    const double beta = dt * stiffness / soft;
    const cpVect error = cpvsub(cpvadd(b->p, s->r2), cpvadd(a->p, s->r1));
    s->bias = cpvmult(error, -beta / dt);

    const double m11 = k11 + s->gamma, m22 = k22 + s->gamma;
    const double det = m11 * m22 - k12 * k12;
    s->massMatrix = cpMat2x2New(m22 / det, -k12 / det, -k12 / det, m11 / det);
}

void applyCachedImpulse(cpConstraint* constraint, cpFloat dtCoef) {
    SoftPivot* s = soft(constraint);
    apply_impulses(constraint->a, constraint->b, s->r1, s->r2, cpvmult(s->accumulated, dtCoef));
}

void applyImpulse(cpConstraint* constraint, cpFloat) {
    SoftPivot* s = soft(constraint);
    const cpVect vr = relative_velocity(constraint->a, constraint->b, s->r1, s->r2);
    // The accumulated * gamma term is what makes the joint yield; without it, repeated iterations
    // would drive it towards a rigid pivot.
    const cpVect rhs = cpvsub(s->bias, cpvadd(vr, cpvmult(s->accumulated, s->gamma)));
    const cpVect j = cpMat2x2Transform(s->massMatrix, rhs);
    s->accumulated = cpvadd(s->accumulated, j);
    apply_impulses(constraint->a, constraint->b, s->r1, s->r2, j);
}

cpFloat getImpulse(cpConstraint* constraint) { return cpvlength(soft(constraint)->accumulated); }

const cpConstraintClass kSoftPivotClass = {preStep, applyCachedImpulse, applyImpulse, getImpulse};

}  // namespace

cpConstraint* newSoftPivot(cpBody* a, cpBody* b, cpVect anchorA, cpVect anchorB, double frequency,
                           double damping) {
    // Comes zeroed from Chipmunk's allocator, so that cpConstraintFree can release it.
    SoftPivot* s = static_cast<SoftPivot*>(cpcalloc(1, sizeof(SoftPivot)));
    cpConstraintInit(&s->constraint, &kSoftPivotClass, a, b);
    s->anchorA = anchorA;
    s->anchorB = anchorB;
    s->frequency = frequency;
    s->damping = damping;
    s->accumulated = cpvzero;
    return &s->constraint;
}

// Valid only for constraints made by newSoftPivot. The new anchors take effect at the next
// preStep.
void setSoftPivotAnchors(cpConstraint* constraint, cpVect anchorA, cpVect anchorB) {
    soft(constraint)->anchorA = anchorA;
    soft(constraint)->anchorB = anchorB;
}

}  // namespace engine::physics
