/*
 * Builds the target side of a hit from values already worked out elsewhere. For the player's
 * character it takes printed armour class parts, worn items, class rows and the opponents list;
 * for an ally it reads the tags of a summary text. The functions keep no state between calls, so
 * each result depends on the arguments passed in.
 */
#include "AlvoJogador.h"

#include "EstadoPersonagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"

#include <cmath>

namespace Recepcao {

namespace {

int Soma(const std::function<QString(const QString &)> &impresso, std::initializer_list<const char *> tipos)
{
    int t = 0;
    // Printed values of "2" for CA_NAT and "1" for CA_NTM give a natural part of 3; with no reader
    // the sum is 0.
    for (const char *tipo : tipos)
        t += impresso ? Uteis::TextToInt(impresso(QStringLiteral("CA_") + QLatin1String(tipo))) : 0;
    return t;
}

// The hardness is the item assembly's only while it describes the row worn now.
int Dureza(const TItemVestido &i)
{
    const QString usado = i.idUsado.trimmed();
    // Two blank ids would compare equal, so the worn id is tested for text first and an empty slot
    // gets 0.
    return !usado.isEmpty() && usado == i.idCalculado.trimmed() ? i.dureza : 0;
}

}

void ProtecaoDaFicha(TAlvoDano &alvo, const std::function<QString(const QString &)> &impresso,
                     const TItemVestido &armadura, const TItemVestido &escudo)
{
    alvo.natural = Soma(impresso, {"NAT", "NTM"});
    alvo.armadura = Soma(impresso, {"ARD", "MEL"});
    alvo.escudo = Soma(impresso, {"ESC", "ESM"});
    alvo.idArmadura = armadura.idUsado.trimmed();
    alvo.idEscudo = escudo.idUsado.trimmed();
    alvo.durezaArmadura = Dureza(armadura);
    alvo.durezaEscudo = Dureza(escudo);
}

QList<QPair<QString, int>> ClassesDoResumo(const QVector<QStringList> &resumo)
{
    QList<QPair<QString, int>> c;
    // Starts at 1, so row 0 never becomes a class; a list of one row or none gives an empty
    // result.
    for (qsizetype i = 1; i < resumo.size(); ++i) {
        const QString id = resumo[i].value(ColResumoClasse::ID).trimmed();
        if (!id.isEmpty())
            c << qMakePair(id, Uteis::TextToInt(resumo[i].value(ColResumoClasse::NV)));
    }
    return c;
}

int EsquivaContra(const QString &oponentes, const QString &atacante, const QStringList &talentos,
                  const QList<QPair<QString, int>> &classes)
{
    // A blank attacker or a blank list counts as not designated, without searching.
    const bool naLista = !atacante.trimmed().isEmpty() && !oponentes.trimmed().isEmpty() &&
                         Uteis::ListContains(atacante.trimmed(), oponentes, true, false, false);
    return BonusEsquiva(naLista, talentos, classes);
}

TAlvoDano AlvoAliado(const QString &resumo, double bba)
{
    TAlvoDano alvo;
    alvo.caTexto = Uteis::GetTag(resumo, QStringLiteral("CA"));
    alvo.limiarTamanho = LimiarPorTamanho(Uteis::GetTag(resumo, QStringLiteral("TAM")).trimmed());
    alvo.rm = Uteis::TextToInt(Uteis::GetTag(resumo, QStringLiteral("RM")));
    // Cuts toward zero: 4.75 becomes 4 and -0.5 becomes 0.
    alvo.bba = static_cast<int>(std::trunc(bba));
    return alvo;
}

TFontesMitigacao FontesAliado(const QString &resumo)
{
    TFontesMitigacao f;
    f.jogador = true;
    f.rd = Uteis::GetTag(resumo, QStringLiteral("RD")).trimmed();
    f.rm = Uteis::TextToInt(Uteis::GetTag(resumo, QStringLiteral("RM")));
    return f;
}

}
