// The program's pictures, drawn in pictures/. Each is read at its first use and kept.
#pragma once

#include "platform/picture.h"

namespace parlemo {

std::string_view programIcon();

// The navigation buttons; "x" is the selected one.
const Picture& TopVT();
const Picture& TopVTx();
const Picture& TopLV();
const Picture& TopLVx();
const Picture& TopCJ();
const Picture& TopCJx();
const Picture& TopCW();
const Picture& TopCWx();
const Picture& TopWG();
const Picture& TopWGx();
const Picture& TopCL();
const Picture& TopCLx();
const Picture& TopOP();
const Picture& TopOPx();
const Picture& TopHP();

// The help windows' Prev and Next.
const Picture& A1L();
const Picture& A1R();

// The twenty-row test's column headers, and the buttons that move verbs between two lists.
const Picture& ArrowDown();
const Picture& ArrowLeft();
const Picture& ArrowRight();

// Right and wrong.
const Picture& VTCorrect();
const Picture& VTWrong();
const Picture& VTCorrectSmall();
const Picture& VTWrongSmall();

}  // namespace parlemo
