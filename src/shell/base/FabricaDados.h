#pragma once
// The resident dice forms live with the combat forms; the combat forms point this hook at
// their own factory. Each is created and freed by name: "FrmRolagens", "FrmTeste", "FrmDano".

#include <QString>
#include <functional>

namespace Shell {

struct TFabricaDados {
    std::function<void(const QString &nome)> criar;
    std::function<void(const QString &nome)> destruir;
};
TFabricaDados &FabricaDados();

}
