// Non-player characters of the campaign and the troops of the troop generator.
#include "Elenco.h"
#include "ElencoComum.h"

#include "Comando.h"
#include "Combate.h"
#include "Listas.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <QRegularExpression>

namespace C = ColunaGrade;

namespace ElencoComum {

// Adds one feat to a comma-separated list. Feats that do not accumulate, and first takings, go
// through ListInsertSorted; only a repeated taking of an accumulating feat is placed by hand, so
// each taking keeps an entry of its own.
QString insereTalento(const QString &id, const QString &lista)
{
    const QString t = id.trimmed();
    if (!Uteis::TalentoAcumula(t) || !Uteis::ListContains(t, lista, true, true, true))
        return Uteis::ListInsertSorted(id, lista);
    // Beside its earlier takings, so the list stays sorted.
    QStringList itens = lista.split(QLatin1Char(','));
    // The end of the list is the fallback when no item equals t exactly. Otherwise the scan from
    // the back finds the last equal item: for t = 7 in "3,7,7,9" it stops at i = 2, onde becomes 3
    // and the result is "3,7,7,7,9".
    qsizetype onde = itens.size();
    for (qsizetype i = itens.size() - 1; i >= 0; --i)
        if (itens.at(i).trimmed() == t) {
            onde = i + 1;
            break;
        }
    itens.insert(onde, t);
    return itens.join(QLatin1Char(','));
}

// Adds to lista the feats the rules table gives a class for its levels and returns the longer
// list, so calls can be chained, one per class of the same character.
QString talentosDeClasse(int classe, int nivel, QString lista)
{
    // An unknown class arrives here as 0 and leaves the list as it came.
    if (classe < 1)
        return lista;
    Uteis::RecordReader r(
        regras(QStringLiteral("SELECT ID_TAL, ID_TB FROM classe_niv_tal WHERE ID_CLA = ? AND NIVEL < ?"), {classe, nivel}));
    while (r.next()) {
        lista = insereTalento(r.value(u"ID_TAL"), lista);
        const QString tb = r.value(u"ID_TB");
        // ID_TB is a second feat of the same row and counts only when it holds a digit; blank or
        // purely textual values add nothing.
        if (tb.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            lista = insereTalento(tb, lista);
    }
    return lista;
}

// Adds the feats that the catalogue ties to a creature and to its template. Either id may be
// absent, and with neither the list comes back unchanged without a query.
QString talentosDeCatalogo(const QString &idMon, const QString &idMod, QString lista)
{
    const qint64 mon = Uteis::IdValido(idMon).value_or(-1);
    // -1 marks an absent id. A template of 0 or blank text ends up here too, so it is not searched
    // for as a real one.
    const qint64 mod = inteiro(idMod) >= 1 ? Uteis::IdValido(idMod).value_or(-1) : -1;
    if (mon < 1 && mod < 1)
        return lista;
    // One query brings the rows of both sources mixed, so each row has to be told apart below by
    // its ID_MON.
    Uteis::RecordReader r(
        regras(QStringLiteral("SELECT ID_TAL, ID_MON FROM monstro_tal WHERE ID_MON = ? OR ID_MOD = ?"), {mon, mod}));
    // The creature's rows first: each is a taking. A template's row gives its feat only to a
    // creature that lacks it (a zombie's Toughness never counts again).
    QStringList doModelo;
    while (r.next()) {
        if (mon >= 1 && Uteis::IdValido(r.value(u"ID_MON")).value_or(-1) == mon)
            lista = insereTalento(r.value(u"ID_TAL"), lista);
        else
            doModelo << r.value(u"ID_TAL");
    }
    // Runs after the whole result is read, because the row order of the query is not fixed: the
    // creature's own feats must all be in the list before the template's are tried.
    for (const QString &id : doModelo)
        lista = Uteis::ListInsertSorted(id, lista);
    return lista;
}

}

// Puts a non-player character in the grid or refreshes the row it already has. The server record
// gives name, summary and current hit points, the ini entry gives the rest, and the cells are
// rebuilt from both on every call.
void TElenco::AddPDM(const QStringList &roster)
{
    ElencoComum::traco("AddPDM");
    ServicosCombate().LerINI();
    // Taken by reference, so the increment further down advances the number shared by the whole
    // combat.
    int &contador = EstadoCombate().contador;
    if (contador < 1)
        contador = 1;
    // The server is asked only with a positive character id, a positive campaign id and a source
    // installed; otherwise resposta stays empty.
    const auto id = Uteis::IdValido(roster.value(0));
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    QString resposta;
    if (id && *id > 0 && cmp && *cmp > 0 && FontesElenco().PersonagemPDM)
        resposta = FontesElenco().PersonagemPDM(*cmp, *id);
    Uteis::RecordReader rec(resposta);
    if (!rec.next()) {
        ElencoComum::traco("AddPDM_End");
        return;
    }
    const QString chave = QString::number(*id);
    // linhaDoId answers 0 when no row has this id and kind, which is why 0 means a new row.
    int linha = linhaDoId(chave, QStringLiteral("PDM"));
    const bool nova = linha == 0;
    if (nova)
        linha = m_grade.Acrescenta(QStringList());
    // Must be set before the cell calls below: they name a column but no row, and work on the
    // current one.
    m_linha = linha;

    // Listed again, the row keeps its number and row key: its effects, token and turn
    // log go by them.
    int c = nova ? 0 : TGradeIniciativa::NumeroRotulo(celula(C::Desconhecido), 0);
    // True for a new row, and for an old one whose label yields no positive number. Only then is a
    // number used up: with contador at 4 the name ends in "_4" and the counter moves to 5, while a
    // later listing reads 4 back from the label.
    const bool numera = c < 1;
    if (numera)
        c = contador;

    const QString s = ElencoComum::ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_") + chave);
    const QString nome = rec.value(u"NOME"), resumo = rec.value(u"RESUMO");
    QString atq = ElencoComum::tag(s, "ATQ");
    // Collapses a doubled terminator: "x(1););" becomes "x(1);".
    atq.replace(QRegularExpression(QStringLiteral("\\)\\;\\)\\;"), QRegularExpression::CaseInsensitiveOption),
                QStringLiteral(");"));
    celula(C::Ind, QString());
    celula(C::Nome, nome + QLatin1Char('_') + QString::number(c));
    celula(C::INI, ComSinal(ElencoComum::tag(s, "INI")));
    // Current over maximum: the record's 12 and the ini entry's 30 give "12/30".
    celula(C::PV, rec.value(u"PV") + QLatin1Char('/') + ElencoComum::tag(s, "PV"));
    if (numera)
        celula(C::Desconhecido, Combate::RotuloAnonimo(c));
    celula(C::TST, QString());
    celula(C::TP, QStringLiteral("PDM"));
    celula(C::ID, chave);
    celula(C::NV, resumo);
    celula(C::PVO, ElencoComum::tag(s, "PV"));
    celula(C::INIs, ElencoComum::tag(s, "INI"));
    const QString lado = ElencoComum::ini(QStringLiteral("PDM"), chave);
    // Only the exact text "Aliado" makes an ally; a missing or different entry counts as an enemy.
    celulasResumo(s, lado == QLatin1String("Aliado") ? lado : QStringLiteral("Inimigo"), atq);
    celulasAtributos(s);
    if (numera)
        ++contador;

    const QString mm = ElencoComum::tag(s, "MM");
    // MM holds the creature id, optionally followed by a comma and the template id: "45,7" gives
    // 45 and 7, while "45" leaves the template blank.
    const qsizetype virgula = mm.indexOf(QLatin1Char(','));
    celula(C::IdMon, virgula < 0 ? mm : mm.left(virgula));
    celula(C::IdMod, virgula < 0 ? QString() : mm.mid(virgula + 1, 6));
    if (nova)
        celula(C::IniRow, QString::number(linha));
    celulasIniciais(s, ElencoComum::tag(s, "TEN"));
    if (m_emCurso())
        rolagem();

    // "NEP: 5 - Humano - Guerreiro 3 - Mago 2": every class piece, a class the rules do
    // not know as 0; the column is rebuilt on every listing.
    QString classes, lista;
    // The classes start after the second hyphen. In the example above, what remains is " Guerreiro
    // 3 - Mago 2", split again at its hyphens.
    const qsizetype d1 = resumo.indexOf(QLatin1Char('-'));
    const qsizetype d2 = d1 < 0 ? -1 : resumo.indexOf(QLatin1Char('-'), d1 + 1);
    if (d2 >= 0)
        for (const QString &p : resumo.mid(d2 + 1).split(QLatin1Char('-'))) {
            const QString digitos = Uteis::DigitsOnly(p);
            const int nivel = digitos.toInt();
            // A piece without a positive level is not a class and adds neither an entry nor feats.
            if (nivel < 1)
                continue;
            QString nomeClasse = p;
            // Taking the level out leaves the name to look up: "Guerreiro 3" becomes "Guerreiro"
            // after trimming.
            nomeClasse.remove(nomeClasse.indexOf(digitos), digitos.size());
            const int idCla = ElencoComum::idClasse(nomeClasse.trimmed());
            classes += QLatin1Char('[') + QString::number(idCla) + QLatin1Char(':') + QString::number(nivel) +
                       QLatin1Char(']');
            lista = ElencoComum::talentosDeClasse(idCla, nivel, lista);
        }
    celula(C::IdCla, classes);
    regeneracao();
    // Reads back the IdMon and IdMod cells, so it has to come after they are filled. The class
    // feats gathered in lista are the starting point.
    m_talentos = ElencoComum::talentosDeCatalogo(celula(C::IdMon), celula(C::IdMod), lista);
    celula(C::TAL, m_talentos);
    celula(C::CONTmp, QStringLiteral("0"));
    registros();

    ServicosCombate().Envia(QStringLiteral("E"), QStringLiteral("PDJ"), Sessao().vID_CMP, chave,
                            Canal::TComando({QStringLiteral("RED")}).Texto());
    if (nova)
        finaliza();
    ElencoComum::traco("AddPDM_End");
}

// Adds the members of a generated troop, one row each. The ini section named by the third roster
// field holds the troop, its base creature and one TRP_ entry per member. Members already in the
// grid are skipped, so a repeated call adds only the absent ones.
void TElenco::AddTROPA(const QStringList &roster)
{
    ElencoComum::traco("AddTROPA");
    ServicosCombate().LerINI();
    const QString secao = roster.value(2).trimmed();
    if (secao.isEmpty()) {
        ElencoComum::traco("AddTROPA_End");
        return;
    }
    const QString tropa = ElencoComum::ini(secao, QStringLiteral("Tropa"));
    const QString cria = ElencoComum::ini(secao, QStringLiteral("Monstro"));
    // A stored count far beyond any troop the generator makes is not followed.
    const int qtd = std::min(ElencoComum::inteiro(ElencoComum::tag(tropa, "QTD"), 1), 1000);
    // Gap between the creature's ND and its NV, applied to each member: ND 3 at NV 5 gives -2, so
    // a member of NV 7 is shown with ND 5.
    const int desvio = ElencoComum::inteiro(ElencoComum::tag(cria, "ND")) - ElencoComum::inteiro(ElencoComum::tag(cria, "NV"));
    const int classe = ElencoComum::idClasse(ElencoComum::tag(cria, "CLA"));
    // Does not depend on the member, so it is read once; the loop adds the class feats for each
    // member's level to this base.
    const QString talentosTropa = ElencoComum::talentosDeCatalogo(ElencoComum::tag(cria, "ID"), QString(), QString());

    int &contador = EstadoCombate().contador;
    if (contador < 1)
        contador = 1;
    for (int k = 1; k <= qtd; ++k) {
        // Section name plus position identifies a member; linhaDoId finds it again by this text
        // and the kind TRP.
        const QString id = secao + QLatin1Char('_') + QString::number(k);
        if (linhaDoId(id, QStringLiteral("TRP")) > 0)
            continue;
        m_linha = m_grade.Acrescenta(QStringList());
        const QString m = ElencoComum::ini(secao, QStringLiteral("TRP_") + QString::number(k));
        const QString c = QString::number(contador);
        const QString nv = ElencoComum::tag(m, "NV");
        celula(C::Ind, QString());
        celula(C::Nome, ElencoComum::tag(m, "NOME") + QLatin1Char('_') + ElencoComum::tag(cria, "CRIA") + QLatin1Char('_') + c);
        celula(C::INI, ComSinal(ElencoComum::tag(m, "INI")));
        // A new member starts with its full hit points, hence the same value on both sides.
        celula(C::PV, ElencoComum::tag(m, "PV") + QLatin1Char('/') + ElencoComum::tag(m, "PV"));
        celula(C::Desconhecido, Combate::RotuloAnonimo(contador));
        celula(C::TST, QString());
        celula(C::TP, QStringLiteral("TRP"));
        celula(C::ID, id);
        celula(C::NV, ElencoComum::tag(cria, "CLA") + QStringLiteral("(NV: ") + nv + QStringLiteral(")(ND: ") +
                          QString::number(ElencoComum::inteiro(nv) + desvio) + QLatin1Char(')'));
        celula(C::PVO, ElencoComum::tag(m, "PV"));
        celula(C::INIs, ElencoComum::tag(m, "INI"));
        celulasResumo(m, QStringLiteral("Inimigo"), ElencoComum::tag(tropa, "ATQ"));
        celulasAtributos(m);
        celulasIniciais(m, ElencoComum::tag(cria, "TEN"));
        // The stored base attack is the troop's creature at its own class level; a member of
        // another level has its class's base attack at that level instead.
        const auto daClasse = ElencoComum::baseDeClasse(classe, ElencoComum::inteiro(nv));
        // With a stored 6, a class base of 3 at the creature's level and 5 at the member's, the
        // cell becomes 6 + 5 - 3 = 8. If either base is not found, this correction is not written.
        const auto daTropa = ElencoComum::baseDeClasse(classe, ElencoComum::inteiro(ElencoComum::tag(cria, "NV")));
        if (daClasse && daTropa)
            celula(C::BBA, QString::number(ElencoComum::inteiro(ElencoComum::tag(m, "BBA")) + *daClasse - *daTropa));
        celula(C::IdMon, ElencoComum::tag(cria, "ID"));
        celula(C::IdMod, ElencoComum::tag(cria, "MOD"));
        celula(C::IniRow, QString::number(m_linha));
        // Advances only for rows really added; the name suffix and the anonymous label above share
        // the number just used.
        ++contador;
        regeneracao();
        if (m_emCurso())
            rolagem();
        m_talentos = ElencoComum::talentosDeClasse(classe, ElencoComum::inteiro(nv), talentosTropa);
        celula(C::TAL, m_talentos);
        celula(C::IdCla, QString::number(classe));
        celula(C::CONTmp, QStringLiteral("0"));
        registros();
        AddVTT(m_linha);
    }
    // Sorting waits until the loop is over, because m_linha is a position in the grid and a sort
    // can move the rows.
    if (m_emCurso())
        Combate::OrdenaGrid(m_grade);
    else
        ServicosCombate().ListaAlvos(false);
    ElencoComum::traco("AddTROPA_End");
}
