#pragma once

class QApplication;

namespace irotsumi {

// The program's name and version, its style, the toolkit's Japanese texts
// and its accessibility support; every program that shows Form1 calls this
// first.
void ConfigureApplication(QApplication& application);

}  // namespace irotsumi
