/*
 * Turns an entry of the shared repeat list back into a roll laid out on the dice form. RepeteMagia
 * checks owner, round and remaining rounds, spends one round, and then fills the form through
 * IFormRolagens. The dice come from LeDadosRepeticao, which starts from the texts already in the
 * edits and works on copies, so only differences are written back. The touch attack and spell
 * resistance follow from the spell's record. ListaRepeticao holds the entries, the form pointer
 * and the texts of the prepared roll, and nothing happens while that pointer is null.
 */
#include "RepeteMagia.h"

#include "EstadoRegras.h"
#include "Listas.h"
#include "Sessao.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <cmath>

namespace {

// The dice read from text. 20, 100 and 22 are missing because RepeteMagia sets those directly.
const int kDados[] = {12, 10, 8, 6, 4, 3};

// "d6" in the piece, not as the start of "d60": a d100 is no d10.
bool TemDado(const QString &peca, int dado)
{
    const QString d = QLatin1Char('d') + QString::number(dado);
    // The search goes on after a rejected match, so "d100 d10" still finds the d10.
    for (qsizetype i = peca.indexOf(d); i >= 0; i = peca.indexOf(d, i + 1)) {
        const qsizetype fim = i + d.size();
        if (fim >= peca.size() || !peca.at(fim).isDigit())
            return true;
    }
    return false;
}

// A prefix is enough here: "d1" also covers d10, d12 and d100. A true result guarantees that the
// text holds a 'd', which LeDadosRepeticao relies on when it takes indexOf without checking it.
bool TemExpressao(const QString &texto)
{
    for (const char *d : {"d1", "d2", "d3", "d4", "d6", "d8"})
        if (texto.contains(QLatin1String(d)))
            return true;
    return false;
}

// The digits that open the text ("3 de fogo" -> 3): digits further on belong to other
// words, not to this modifier.
int Inicio(const QString &texto)
{
    qsizetype n = 0;
    // Nine digits at most keep the value inside an int; no digit at all gives 0.
    while (n < texto.size() && n < 9 && texto.at(n).isDigit())
        ++n;
    return texto.left(n).toInt();
}

// The digits that close the text ("por 2" -> 2).
int Fim(const QString &texto)
{
    qsizetype n = 0;
    while (n < texto.size() && n < 9 && texto.at(texto.size() - 1 - n).isDigit())
        ++n;
    return texto.right(n).toInt();
}

}

TListaRepeticao &ListaRepeticao()
{
    static TListaRepeticao l;
    return l;
}

namespace Uteis {

TDadosForm LeDadosRepeticao(const QString &texto, TDadosForm dados)
{
    QString resto = texto;
    while (TemExpressao(resto)) {
        const qsizetype d = resto.indexOf(QLatin1Char('d'));
        // Up to three characters before the 'd' leave room for the count, and the rest of the
        // window for the die and its modifier. In "2d6+3" the 'd' is at 1, so the window starts at
        // 0 and gives count 2, die 6 and modifier 3.
        QString peca = resto.mid(std::max<qsizetype>(0, d - 3), 9);
        if (const qsizetype i = peca.indexOf(QLatin1Char('>')); i >= 0)
            peca = peca.mid(i + 1);
        if (const qsizetype i = peca.indexOf(QLatin1Char('|')); i >= 0)
            peca = peca.left(i);
        int modificador = 0;
        if (const qsizetype mais = peca.indexOf(QLatin1Char('+')); mais >= 0) {
            modificador = Inicio(peca.mid(mais + 1).trimmed());
            peca = peca.left(mais);
        } else if (const qsizetype menos = peca.indexOf(QLatin1Char('-')); menos >= 0) {
            modificador = -Inicio(peca.mid(menos + 1).trimmed());
            peca = peca.left(menos);
        }
        const qsizetype dp = peca.indexOf(QLatin1Char('d'));
        const int quantidade = dp < 0 ? 0 : Fim(peca.left(dp));
        for (int dado : kDados) {
            if (!TemDado(peca, dado))
                continue;
            // Without a count in front of the die, the count already in the edit stays, while the
            // modifier is still updated.
            if (quantidade > 0)
                dados.quantidade[dado] = QString::number(quantidade);
            bool ok = false;
            // Blank or non-numeric text counts as 0: "1" with a +3 becomes "4", and a blank with
            // no modifier becomes "0".
            const int antes = dados.modificador.value(dado).trimmed().toInt(&ok);
            dados.modificador[dado] = QString::number((ok ? antes : 0) + modificador);
        }
        // Dropping the 'd' and the character after it shortens the text on every pass, so the loop
        // ends even when the 'd' belonged to an ordinary word.
        resto = resto.mid(d + 2);
    }
    return dados;
}

void RepeteMagia(int indice)
{
    Trace(QStringLiteral("Uteis.RepeteMagia"));
    TListaRepeticao &lista = ListaRepeticao();
    const TSessao &s = Sessao();
    if (indice < 0 || indice >= lista.entradas.size() || !lista.form)
        return;
    // r refers into the list until the end of the function, so the form calls below must not add
    // or remove entries.
    TRepeticaoMagia &r = lista.entradas[indice];
    const QString donoPersonagem = QStringLiteral("PDJ_") + s.vID_PER;
    if ((r.dono != s.vTPINI && r.dono != donoPersonagem) || r.rodada == s.vRodada || r.rodadas <= 0)
        return;

    // Each repetition spends one of the rounds announced with the roll.
    --r.rodadas;
    // Marks the entry as rolled, so a second call in the same round returns early. With 3 rounds
    // left and last rolled in round 5, a call in round 6 leaves 2. An entry that reaches 0 stays
    // in the list but is refused.
    r.rodada = s.vRodada;
    // Stored before Mostra, so whatever the form runs while being shown already finds the repeat
    // flag and this roll's texts.
    lista.repetindo = true;
    lista.magiaAtual = r.magia;
    lista.tags1 = r.tags1;
    lista.tags2 = r.tags2;
    Sessao().CallingFormName = ListInsertSorted(QStringLiteral("FrmMagias"), Sessao().CallingFormName);
    Sessao().FormReady = false;

    IFormRolagens &f = *lista.form;
    f.Mostra();
    f.SetResultado(r.efeito);

    // The save depends on <EFT> alone; the loop then takes the first of the three tags present for
    // type and difficulty.
    const bool resiste = !GetTag(r.teste, QStringLiteral("EFT")).isEmpty();
    f.SetResiste(resiste);
    if (resiste) {
        for (const char *tipo : {"REF", "VON", "FORT"}) {
            const QString t = QString::fromLatin1(tipo);
            if (r.teste.contains(QLatin1Char('<') + t + QLatin1Char('>'))) {
                f.SetTeste(t);
                f.SetCD(GetTag(r.teste, t));
                break;
            }
        }
        f.SetEfeitoTeste(GetTag(r.teste, QStringLiteral("EFT")));
    }
    // The dice loop below never touches these two, so counts from an earlier roll would otherwise
    // remain.
    f.SetQuantidade(20, QString());
    f.SetQuantidade(100, QString());

    TDadosForm dados;
    for (int d : kDados) {
        dados.quantidade[d] = f.Quantidade(d);
        dados.modificador[d] = f.Modificador(d);
    }
    const TDadosForm lidos = LeDadosRepeticao(r.efeito + r.tags1 + r.tags2, dados);
    for (int d : kDados) {
        if (lidos.quantidade.value(d) != dados.quantidade.value(d))
            f.SetQuantidade(d, lidos.quantidade.value(d));
        if (lidos.modificador.value(d) != dados.modificador.value(d))
            f.SetModificador(d, lidos.modificador.value(d));
    }

    const TPersonagemRegras &p = PersonagemRegras();
    const QString resumo = GetTag(r.magia, QStringLiteral("RESUMO"));
    const int bba = int(std::lround(p.bba));
    // Tested first because "Toque à distância" also contains "Toque" and would otherwise fall into
    // the branch below, which uses modificadores[0]. With bba 4 and modificadores[1] at 3, the d20
    // modifier is "7".
    if (resumo.contains(QStringLiteral("Toque à distância"))) {
        f.SetQuantidade(20, QStringLiteral("1"));
        f.SetModificador(20, QString::number(bba + p.modificadores[1]));
    } else if (resumo.contains(QLatin1String("Toque")) ||
               GetTag(r.magia, QStringLiteral("ALCANCE")).contains(QLatin1String("Toque"))) {
        f.SetQuantidade(20, QStringLiteral("1"));
        f.SetModificador(20, QString::number(bba + p.modificadores[0]));
    }
    // Only the exact text "Não" skips this roll; any other value prepares it, in the d22 slot
    // under its own label.
    if (GetTag(r.magia, QStringLiteral("RM")) != QStringLiteral("Não")) {
        f.SetQuantidade(22, QStringLiteral("1"));
        f.SetRotuloD22(QStringLiteral("Vencer RM"));
        f.SetModificador(22, r.vencerRM);
    }
    f.MostraAlvos();
    Trace(QStringLiteral("Uteis.RepeteMagia_End"));
}

}
