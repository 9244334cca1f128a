/*
 * Puts the editor's save behind one hook and a single download function behind both the bestiary's
 * and the tracker's, so a failed download is reported alike in both.
 */
#include "LigaSalvaCriatura.h"

#include "CombatenteAtual.h"
#include "EditorCriatura.h"
#include "FrmMonstros.h"
#include "Mensagem.h"
#include "SalvaCriatura.h"
#include "Trace.h"

namespace SalvaCriaturaUi {

namespace {

// The copy the bestiary and the tracker ask for; a failure is shown here, once.
bool baixaCriaturaLigada(qint64 id)
{
    Uteis::Trace(QStringLiteral("TFrmNewMon.Baixar"));
    QString erro;
    const bool ok = SalvaCriatura::Baixar(id, &erro);
    // Without a message window the error text is dropped and the caller has only the false result.
    if (!ok && Mensagem)
        Mensagem->Erro(erro);
    Uteis::Trace(QStringLiteral("TFrmNewMon.Baixar_End"));
    return ok;
}

}

void Ligar()
{
    EditorCriatura::VizinhosEditorCriatura().Salvar = [](EditorCriatura::TEditor &e) {
        return SalvaCriatura::Salvar(e, SalvaCriatura::Padrao());
    };
    VizinhosBestiario().Baixar = baixaCriaturaLigada;
    FontesSelecao().Baixar = baixaCriaturaLigada;
}

}
