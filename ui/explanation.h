#pragma once

#include <QString>

// The explanation of the Gauss formula shown at the top of the window (Label1): eleven lines
// separated by "\r\n", the longer ones wrapped by the label.
QString ExplanationText();
