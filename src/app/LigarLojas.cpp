#include "LigarLojas.h"

#include "FrmItens.h"
#include "FrmLocais.h"
#include "FrmMagias.h"
#include "LigarMagias.h"
#include "LinhaItem.h"
#include "Sessao.h"

#include <QComboBox>
#include <QLineEdit>

namespace LojasUi {

void LigarAbridores()
{
    auto &v = TFrmLocais::VizinhosTroca();
    // The items form's row being sold: the quantity typed, else all it holds.
    v.VendaPendente = []() -> std::optional<TFrmLocais::TVendaPendente> {
        if (!FrmItens)
            return std::nullopt;
        const TLinhaItem l = FrmItens->LinhaSelecionada();
        bool ok = false;
        const double q = FrmItens->EdtITMQDT->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return TFrmLocais::TVendaPendente{l.Id().toLongLong(), ok && q > 0 ? q : l.Atual(), l[ColItem::ID_ITEM]};
    };
    // The sale is done on the server: the ledger again, with the percentage the shop paid.
    v.VendaFeita = [](const QString &percentual) {
        Sessao().FormReady = true;
        if (!FrmItens)
            return;
        FrmItens->MontaItem(0);
        FrmItens->CmbPct->setEnabled(true);
        FrmItens->CmbPct->setCurrentText(percentual);
    };
    v.CompraFeita = [](const TrocaLoja::TCompra &) {
        if (FrmItens)
            FrmItens->MontaItem(0);
    };
    v.AbreConjuracao = [](const TrocaLoja::TConjuracao &c) {
        MagiasUi::Abrir(false);
        if (FrmMagias)
            FrmMagias->MontaHSM(c.idMagia, c.idClasse, c.ncj);
    };
}

}
