#include "engine/core/class_wide.h"

namespace lw {
namespace {

// The enrolments, last first. Constant, so that it is empty before any enrolment is made, whatever their order.
constinit ClassWide::Enrolment* lastEnrolled = nullptr;

} // namespace

bool ClassWide::enrol(Enrolment& enrolment) {
    enrolment.next = lastEnrolled;
    lastEnrolled = &enrolment;
    return true;
}

void ClassWide::takeAll() {
    for (Enrolment* enrolment = lastEnrolled; enrolment; enrolment = enrolment->next)
        enrolment->take();
}

void ClassWide::putBackAll() {
    for (Enrolment* enrolment = lastEnrolled; enrolment; enrolment = enrolment->next)
        enrolment->putBack();
}

std::vector<ClassWide::Bytes> ClassWide::enrolledBytes() {
    std::vector<Bytes> bytes;
    for (const Enrolment* enrolment = lastEnrolled; enrolment; enrolment = enrolment->next) {
        bytes.push_back({enrolment->address(), enrolment->size()});
        bytes.push_back({enrolment, enrolment->ownSize()});
    }
    return bytes;
}

} // namespace lw
