/*
 * Connects the token picker to the bestiary and the identity form through callbacks. Both forms
 * get the same opener; the picker gets one function per form to learn the creature type and one to
 * write the chosen address. The form pointers are tested when a callback runs, so wiring may
 * happen before either form exists.
 */
#include "LigarBusca.h"

#include "BuscaTokens.h"
#include "Consulta.h"
#include "EstadoCriatura.h"
#include "FrmMonstros.h"
#include "FrmPersona.h"
#include "FrmTokens.h"
#include "Tags.h"
#include "Texto.h"

#include <QComboBox>
#include <QLineEdit>

namespace BuscaUi {

namespace {

// The rules type of the identity form's race: its creature row's TIPO.
QString TipoDaRaca()
{
    // Goes from race name to ID_MON, then from that id to the creature's TIPO. A missing form,
    // blank race or unusable id gives an empty type.
    if (!FrmPersona || !FrmPersona->CmbRac || FrmPersona->CmbRac->currentText().trimmed().isEmpty())
        return {};
    const QString raca = FrmPersona->CmbRac->currentText().trimmed();
    const QString idMon = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("raca"), QStringLiteral("ID_MON"),
                                                         QStringLiteral("RACA = ") + Uteis::QuotedStr(raca), QStringLiteral("1")),
                                        QStringLiteral("ID_MON"));
    bool ok = false;
    const qint64 id = idMon.trimmed().toLongLong(&ok);
    // Only a positive number reaches the second query, which joins the id without quotes.
    if (!ok || id <= 0)
        return {};
    return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"), QStringLiteral("TIPO"),
                                           QStringLiteral("ID = ") + QString::number(id), QStringLiteral("1")),
                         QStringLiteral("TIPO"));
}

void AbreTokens()
{
    BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line"));
}

}

void LigarAbridores()
{
    TVizinhosBusca &v = BuscaTokensUi::Vizinhos();
    VizinhosBestiario().Busca = AbreTokens;
    TFrmPersona::Ligacoes().Busca = AbreTokens;
    v.TipoMonstros = [] { return EstadoCriatura().registro.value(QStringLiteral("TIPO")); };
    v.TipoPersona = TipoDaRaca;
    v.Monstros = [](const QString &url) {
        if (FrmMonstros && FrmMonstros->EdtToken)
            FrmMonstros->EdtToken->setText(url);
    };
    v.Persona = [](const QString &url) {
        if (FrmPersona && FrmPersona->EdtToken)
            FrmPersona->EdtToken->setText(url);
    };
}

}
