#include "ContaHub.h"

#include "FrmConta.h"
#include "FrmInter.h"
#include "Sessao.h"

#include <QLineEdit>

#include <QLabel>
#include <QStackedWidget>

namespace Shell {

TFrmConta *HospedarContaHub(TFrmInter *hub)
{
    auto *conta = new TFrmConta(hub->TabControl1);
    // Deleting the account ends the program: the hub closes.
    conta->Encerrar = [hub] { hub->close(); };
    hub->TabControl1->addWidget(conta);
    QObject::connect(conta, &TFrmConta::ActCadastro, hub, [hub, conta] {
        hub->TabControl1->setCurrentWidget(conta);
        // The caret starts on the page, so that typing and Esc reach it.
        conta->EdtNomeC->setFocus();
    });
    QObject::connect(conta, &TFrmConta::ActInter, hub, [hub] {
        // A saved name greets the user at once, not only from the next sign-in.
        hub->LbBemVindo->setText(QStringLiteral("Olá, %1!").arg(Sessao().vUsuario));
        hub->TabControl1->setCurrentWidget(hub->TabInter);
    });
    return conta;
}

}
