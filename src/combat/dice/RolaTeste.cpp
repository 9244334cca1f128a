/*
 * Rolls a test or initiative and returns the total with its display lines. RolaTeste asks
 * TesteD100 which die to use, takes the d20 from RolaD20 or rolls the d100 itself, and finishes
 * both paths with the note from NotaSemTreino. TesteDoJogador is a separate question about kind
 * and calling form that RolaTeste does not ask, so callers have to settle it themselves. Nothing
 * is kept between calls.
 */
#include "RolaTeste.h"

#include "Dice.h"
#include "Listas.h"

#include <algorithm>

namespace Rolagem {

namespace {
QString sTeste(const char *t) { return QString::fromUtf8(t); }
}

bool TesteDoJogador(const QString &tipo, const QString &callingFormName)
{
    // "Teste de" may stand anywhere in the kind, but "Iniciativa" must be the whole text.
    if (!tipo.contains(QLatin1String("Teste de")) && tipo != QLatin1String("Iniciativa"))
        return false;
    const auto lista = [&](const char *nome) {
        return Uteis::ListContains(QLatin1String(nome), callingFormName, true, false, true);
    };
    // The master's rolls for the tracker's combatants are the requests' business.
    if (lista("FrmINI"))
        return false;
    // Reached only without FrmINI, so a list naming both FrmINI and FrmFichas is refused.
    return lista("FrmFichas") || lista("FrmFormas") || lista("FrmAliados");
}

// Whole-text comparison: any other wording is rolled on the d20.
bool TesteD100(const QString &tipo)
{
    return tipo == QLatin1String("Teste de Sorte D100") || tipo == QLatin1String("Teste de Sorte do Grupo D100");
}

TSaidaTeste RolaTeste(const TEntradaTeste &e)
{
    TSaidaTeste r;
    r.d100 = TesteD100(e.tipo);
    const bool escolhe = e.escolha != Escolha::Normal;
    if (e.infDn >= 1)
        r.linhas << QStringLiteral("Rolado Manualmente");
    if (r.d100) {
        int d1 = Uteis::RollDie(100), d2 = Uteis::RollDie(100);
        // A typed value replaces both dice, so advantage and disadvantage cannot change it.
        if (e.infAc >= 1)
            d1 = d2 = e.infAc;
        // With 35 and 80, advantage keeps 80 and disadvantage 35; a normal roll keeps the first
        // die, whichever is higher.
        r.mantido = e.escolha == Escolha::Vantagem ? std::max(d1, d2)
                    : e.escolha == Escolha::Desvantagem ? std::min(d1, d2)
                                                        : d1;
        r.total = r.mantido;
        QString t = QStringLiteral(" Resultado: ") + QString::number(d1);
        if (escolhe)
            t += QStringLiteral(" e ") + QString::number(d2) + QStringLiteral(" = ") + QString::number(r.mantido);
        r.linhas << t + QLatin1Char('%');
    } else {
        // Initiative is a d20 roll but no test: no replacement and no mark.
        const bool teste = e.tipo.contains(QLatin1String("Teste de"));
        const TD20 d = RolaD20(e.escolha, e.infAc, e.modo, teste);
        // Affects only the two dice shown for advantage or disadvantage: under Soma a 20 reads 30
        // and a 1 reads -10. The total uses d.valor as RolaD20 returned it.
        const auto conta = [&](int v) {
            if (teste && e.modo == ModoNatural::Soma)
                return v == 20 ? 30 : v == 1 ? -10 : v;
            return v;
        };
        r.mantido = d.valor;
        r.marca = d.marca;
        QString dados = QStringLiteral("D20: ");
        if (escolhe)
            dados += QString::number(conta(d.d1)) + QStringLiteral(" e ") + QString::number(conta(d.d2))
                     + QStringLiteral(" = ");
        dados += QString::number(r.mantido) + r.marca;
        bool ok = false;
        const int bonus = e.bonus.trimmed().toInt(&ok);
        // A blank or non-numeric bonus counts as 0 but is still printed as typed. A kept 14 with
        // bonus "5" totals 19.
        r.total = r.mantido + (ok ? bonus : 0);
        r.linhas << QStringLiteral("Teste Base: ") + e.bonus + QStringLiteral(" + ") + dados;
        r.linhas << QStringLiteral("Resultado: ") + QString::number(r.total);
    }
    // The note is text only and leaves the total unchanged.
    const QString nota = NotaSemTreino(e.semTreino);
    if (!nota.isEmpty())
        r.linhas << nota;
    return r;
}

// Codes outside 1 to 5 give an empty string, for which RolaTeste adds no line.
QString NotaSemTreino(int codigo)
{
    switch (codigo) {
    case 1:
        return sTeste("Sem Treinamento: Esta perícia deve ser usada apenas com treinamento.");
    case 2:
        return sTeste("Sem Treinamento: O personagem recorda apenas informações comuns (CD 10 ou inferior).");
    case 3:
        return sTeste("Sem Treinamento: O personagem não consegue obter sucesso em nenhum teste de Prestidigitação com CD "
                 "superior a 10, exceto para esconder objetos em seu corpo.");
    case 4:
        return sTeste("Sem Treinamento: Para itens exóticos ou raros, um sucesso fornece uma estimativa entre 50% e 150% "
                 "do valor real (2d6+3 vezes 10%).");
    case 5:
        return sTeste("Sem Treinamento: O personagem somente cairá em pé quando superar a CD com uma margem igual ou "
                 "superior a 5 pontos; caso contrário, ficará caído no solo.");
    default:
        return QString();
    }
}

}
