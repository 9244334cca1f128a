/*
 * Turns d20 throws into totals and Portuguese log text for every kind of roll. ModoDaRegra and
 * EscolhaD20 first reduce the campaign settings to a mode and a choice; RolaD20 then throws and
 * picks the die, TotalD20 adds the modifiers, and LinhaAtaque joins opening and end into one line.
 * FechoAtaque must be given the same mode, modifier and natural die that TotalD20 used, because it
 * undoes part of that total for display. No state is kept here.
 */
#include "RegraD20.h"

#include "Dice.h"

namespace Rolagem {

ModoNatural ModoDaRegra(const QString &regra, int categoria)
{
    const bool ataque = categoria == 0 || categoria == 1;
    if (regra == QLatin1String("SomaDiminui"))
        return ModoNatural::Soma;
    if (regra == QString::fromUtf8("Automático"))
        return ModoNatural::Automatico;
    // The mixed rule splits by category: a natural 20 on an attack is automatic, on a test it is
    // worth +10.
    if (regra == QLatin1String("Misto"))
        return ataque ? ModoNatural::Automatico : ModoNatural::Soma;
    return ModoNatural::Nenhum;
}

Escolha EscolhaD20(bool campanhaPermite, bool comVantagem, bool comDesvantagem)
{
    if (!campanhaPermite)
        return Escolha::Normal;
    if (comVantagem)
        return Escolha::Vantagem;
    if (comDesvantagem)
        return Escolha::Desvantagem;
    return Escolha::Normal;
}

TD20 RolaD20(Escolha escolha, int informado, ModoNatural modo, bool teste)
{
    TD20 r;
    // Both dice are thrown even without a choice or with a typed value, so a call draws two dice
    // from RollDie each time.
    r.d1 = Uteis::RollDie(20);
    r.d2 = Uteis::RollDie(20);
    if (informado >= 1)
        r.d1 = r.d2 = informado;
    // Only tests count 30 and -10 here; attacks keep the plain die because TotalD20 adds their 10,
    // which would otherwise count twice.
    const auto conta = [&](int d) {
        if (teste && modo == ModoNatural::Soma)
            return d == 20 ? 30 : d == 1 ? -10 : d;
        return d;
    };
    const int v1 = conta(r.d1), v2 = conta(r.d2);
    // Without a choice the first die stands, and a tie also goes to it.
    bool primeiro = true;
    if (escolha == Escolha::Vantagem)
        primeiro = v1 >= v2;
    else if (escolha == Escolha::Desvantagem)
        primeiro = v1 <= v2;
    r.natural = primeiro ? r.d1 : r.d2;
    r.valor = primeiro ? v1 : v2;
    if (teste && modo != ModoNatural::Soma)
        r.marca = r.natural == 20 ? QStringLiteral(" #S") : r.natural == 1 ? QStringLiteral(" #F") : QString();
    return r;
}

int TotalD20(ModoNatural modo, int m, int d, int b)
{
    if (d == 20 || d == 1) {
        switch (modo) {
        case ModoNatural::Soma:
            return m + d + b + (d == 20 ? 10 : -10);
        case ModoNatural::Automatico:
            // The 200 puts the total beyond ordinary armour classes: with m = 5 a 20 gives 225 and
            // a 1 gives -194.
            return m + d + (d == 20 ? 200 : -200);
        case ModoNatural::Nenhum:
            break;
        }
    }
    return m + d + b;
}

QString AberturaD20(const TD20 &d, Escolha escolha)
{
    QString t = QStringLiteral("1d20 (") + QString::number(d.d1);
    if (escolha != Escolha::Normal)
        t += QStringLiteral(" e ") + QString::number(d.d2) + QStringLiteral(" = ") + QString::number(d.natural);
    return t;
}

QString FechoAtaque(ModoNatural modo, int m, int natural, int total)
{
    const QString sm = QString::number(m);
    if (modo == ModoNatural::Soma && natural == 20)
        return QStringLiteral("+10 +") + sm + QStringLiteral(") = ") + QString::number(total);
    if (modo == ModoNatural::Soma && natural == 1)
        return QStringLiteral("-10 +") + sm + QStringLiteral(") = ") + QString::number(total);
    // Takes the 200 back out for display: m = 3 and a 20 total 223, shown as 23.
    if (modo == ModoNatural::Automatico && natural == 20)
        return QStringLiteral("+") + sm + QStringLiteral(") = ") + QString::number(total - 200) + QStringLiteral(" #S");
    if (modo == ModoNatural::Automatico && natural == 1)
        return QStringLiteral("+") + sm + QStringLiteral(") = ") + QString::number(total + 200) + QStringLiteral(" #F");
    return QStringLiteral("+") + sm + QStringLiteral(") = ") + QString::number(total);
}

QString LinhaAtaque(const TD20 &d, Escolha escolha, ModoNatural modo, int m, int total)
{
    return QStringLiteral("Acerto: ") + AberturaD20(d, escolha) + FechoAtaque(modo, m, d.natural, total);
}

}
