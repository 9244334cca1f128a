// An organised creature's whole organisation: the creature itself a rolled number of
// times, then its leaders and companions, each row with varied abilities and the hit
// points, initiative and armour class that follow from them.
#include "Elenco.h"
#include "ElencoComum.h"

#include "Combate.h"
#include "CriaturasPreparadas.h"
#include "LeituraRegras.h"
#include "Numeros.h"
#include "Organizacao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace C = ColunaGrade;

// Rows of one kind: the head's, or one member entry's.
struct TElenco::TGrupoOrg {
    // Marks the prepared creature's own rows: they choose the level text by class name and hit
    // dice, and they alone receive the catalogue and template records.
    bool cabeca = false;
    QString numero;     // the prepared creature's number n
    int quantidade = 0;
    // Feeds the hit points, the level text and the class feats alike.
    int nivel = 0;
    // 0 means no class: the hit die then comes from the creature's catalogue row instead of the
    // class.
    int classe = 0;
    QString classeNome;
    QString nome;       // name prefix
    QString registro;   // prepared record and summary the rows are built from
    QString resumo;
    QString monstro;    // catalogue row of the rows' creature
    QString modelo;     // the head's template row
    QString chave;      // "TAL_" n when the rows are the prepared creature's own
};

namespace {

// Far more than any organisation the catalogue describes; beyond it a text is a slip.
constexpr int kMaxLinhas = 1000;

// Text that holds no number falls back to a score of 10, so that a creature without the score gets
// no bonus or penalty.
int modificador(const QString &valor)
{
    return Uteis::AbilityModifier(ElencoComum::inteiro(valor, 10));
}

// A score varies from s - 1 to s + 3; "-" and 0 (no such ability) stay.
QString varia(const QString &valor, const std::function<int(int)> &dado)
{
    bool ok = false;
    const int v = valor.trimmed().toInt(&ok);
    if (!ok || v == 0)
        return valor;
    // The die gives 1 to 5, so a 14 becomes 13 on a roll of 1 and 17 on a roll of 5.
    return QString::number(v + dado(5) - 2);
}

// The faces of a hit die text: "d8", "1d10"; 0 when it names none.
int faces(const QString &dado)
{
    // The text after the last "d" counts, so "1d10" gives 10 and not 110; without a "d" all the
    // digits are taken.
    const qsizetype d = dado.lastIndexOf(QLatin1Char('d'), -1, Qt::CaseInsensitive);
    return Uteis::DigitsOnly(d < 0 ? dado : dado.mid(d + 1)).toInt();
}

// The full die at the first level, then half of it (halves to even) and one more on even
// levels; at least one point per level whatever the Constitution.
int pontosDeVida(int d, int nivel, int modCon)
{
    // An unknown die counts as a d8: 8 at the first level and 4 as its half.
    const int primeiro = d > 0 ? d : 8;
    const int metade = d > 0 ? int(std::nearbyint(d / 2.0)) : 4;
    const int n = std::max(1, nivel);
    int pv = primeiro;
    // A d10 at level 3 with Constitution +2 gives 10, then 5 + 1, then 5, which is 21, plus 2 x 3
    // = 27.
    for (int l = 2; l <= n; ++l)
        pv += metade + (l % 2 == 0 ? 1 : 0);
    // The floor is the level: a d4 at level 3 with -5 gives 9 - 15 = -6, raised to 3.
    return std::max(pv + modCon * n, n);
}

// "13 T:10 S:13" with x on the armour class and touch; flat-footed stays. Another shape
// is left as it is.
QString caComDestreza(const QString &ca, int x)
{
    // With x = 2, "13 T:10 S:13" becomes "15 T:12 S:13". The S is looked for only after the T, and
    // everything from it on is copied unchanged.
    const qsizetype t = ca.indexOf(QLatin1String("T:"));
    const qsizetype s = t < 0 ? -1 : ca.indexOf(QLatin1Char('S'), t);
    if (s < 0)
        return ca;
    bool ok1 = false, ok2 = false;
    const int total = ca.left(t).trimmed().toInt(&ok1);
    const int toque = ca.mid(t + 2, s - t - 2).trimmed().toInt(&ok2);
    if (!ok1 || !ok2)
        return ca;
    return QString::number(total + x) + QStringLiteral(" T:") + QString::number(toque + x) + QLatin1Char(' ') + ca.mid(s);
}

// Leaves exactly one challenge rating in a record. The inverted greediness ends each match at the
// nearest closing tag; a greedy match would also swallow the fields between two ND pairs.
QString comND(QString registro, const QString &nd)
{
    registro.remove(QRegularExpression(QStringLiteral("<ND>.*</ND>"), QRegularExpression::InvertedGreedinessOption));
    return registro + QStringLiteral("<ND>") + nd + QStringLiteral("</ND>");
}

}

// Works in two passes: first it plans the groups, the head and then each member entry, and only
// then writes their rows through linhaOrg. The text returned is either the reason nothing was
// added or the warnings about what was, one per line; it is empty when there is nothing to tell.
QString TElenco::AddORG(const QStringList &roster)
{
    ElencoComum::traco("AddORG");
    ServicosCombate().LerINI();
    const QString n = roster.value(2).trimmed();
    const QString mon = ElencoComum::ini(QStringLiteral("Criaturas"), QStringLiteral("MON_") + n);
    const QString rsm = ElencoComum::ini(QStringLiteral("Criaturas"), QStringLiteral("RSM_") + n);
    const Bestiario::TCriaturaPreparada prep = Bestiario::LeMON(mon);
    const QString idCab = prep.id;
    const qint64 idCabNum = Uteis::IdValido(idCab).value_or(0);
    const QString monstroCab = ElencoComum::registroPorId("monstro", idCab);
    // 0 stands for no template. The same id goes to the calculator further down, so members of
    // other creatures are calculated with the head's template.
    const qint64 idModelo = ElencoComum::inteiro(prep.mod) >= 1 ? Uteis::IdValido(prep.mod).value_or(0) : 0;
    const QString modeloCab = idModelo > 0 ? ElencoComum::registroPorId("modelo", prep.mod) : QString();
    const QString nomeOrg = prep.org.trimmed();

    const Organizacao::TPlano plano = Organizacao::Interpreta(ElencoComum::tag(monstroCab, "ORG"), nomeOrg);
    QStringList avisos;
    // An organisation missing from the catalogue is not an error: the creature still enters, with
    // a warning. Otherwise at most five of the plan's own warnings are passed on.
    if (!plano.achada)
        avisos << QStringLiteral("A organização \"%1\" não consta do catálogo desta criatura: ela foi incluída sozinha.")
                      .arg(nomeOrg);
    else
        avisos << plano.avisos.mid(0, 5);

    // Every roll, record and calculation first: an error below adds nothing.
    std::vector<TGrupoOrg> grupos;
    TGrupoOrg cab;
    cab.cabeca = true;
    cab.numero = n;
    // The head count is settled before the members because their counts are worked out from it. A
    // scripted die is drawn on in this order: head count, head level, each member's count and
    // level, then six abilities per row.
    cab.quantidade = Organizacao::Rola(plano.cabeca, m_dado);
    // Without a level in the plan the larger of the two prepared values is used: DV 4 and NV 6
    // give level 6.
    cab.nivel = plano.nivel ? Organizacao::Rola(*plano.nivel, m_dado)
                            : std::max(ElencoComum::inteiro(prep.dv), ElencoComum::inteiro(prep.nv));
    cab.classe = plano.idClasse;
    // A class named in the prepared record wins over the one in the organisation's text.
    if (!prep.cla.trimmed().isEmpty())
        cab.classe = ElencoComum::idClasse(prep.cla.trimmed());
    cab.classeNome = prep.cla;
    cab.nome = plano.nome;
    cab.registro = mon;
    cab.resumo = rsm;
    cab.monstro = monstroCab;
    cab.modelo = modeloCab;
    cab.chave = QStringLiteral("TAL_") + n;
    grupos.push_back(cab);
    int total = cab.quantidade;

    std::unique_ptr<ICalculadoraCriatura> calculadora;
    bool semCalculadora = false, semCalculadoraDito = false;
    // Holds each catalogue row for the length of this call, seeded with the head's, so entries
    // sharing a creature read it once.
    QHash<qint64, QString> catalogo{{idCabNum, monstroCab}};
    // Record and summary by creature, class and level. The template can stay out of the key
    // because it is the same for the whole call.
    QHash<QString, std::pair<QString, QString>> calculados;
    for (const Organizacao::TMembro &m : plano.membros) {
        TGrupoOrg g;
        g.numero = n;
        g.quantidade = Organizacao::Contagem(m.contagem, cab.quantidade, m_dado);
        g.nivel = m.nivel ? Organizacao::Rola(*m.nivel, m_dado) : cab.nivel;
        // A member has its own class, explicitly none, or else the head's.
        g.classe = m.classe == Organizacao::TMembro::Classe::Id       ? m.idClasse
                   : m.classe == Organizacao::TMembro::Classe::Nenhuma ? 0
                                                                       : cab.classe;
        g.nome = m.nome;
        const qint64 criatura = m.criatura.value_or(idCabNum);
        if (!catalogo.contains(criatura))
            catalogo.insert(criatura, ElencoComum::registroPorId("monstro", QString::number(criatura)));
        g.monstro = catalogo.value(criatura);
        // Set before the calculation key, the class name and the hit die are worked out, since all
        // three depend on the class.
        if (g.classe == 0 && ElencoComum::tag(g.monstro, "PROG_CLAS").trimmed() == QLatin1String("1"))
            g.classe = 16;
        // Tested after the rolls, so an entry that comes out empty has still used its dice; it is
        // dropped without a warning or a calculation.
        if (g.quantidade <= 0)
            continue;
        QString rotulo = m.nome.isEmpty() ? ElencoComum::tag(g.monstro, "MONSTRO") : m.nome;
        if (rotulo.isEmpty())
            rotulo = QString::number(criatura);
        const QString quem = QStringLiteral("%1 membro(s) \"%2\"").arg(g.quantidade).arg(rotulo);
        // Members of the head's own creature reuse its prepared record, and the shared key makes
        // linhaOrg take their feats the same way as the head's.
        if (criatura == idCabNum) {
            g.registro = mon;
            g.resumo = rsm;
            g.chave = cab.chave;
            g.classeNome = g.classe > 0 ? Regras::Nome(QStringLiteral("classe"), QStringLiteral("CLASSE"),
                                                       QString::number(g.classe))
                                        : QString();
        } else {
            if (g.monstro.isEmpty()) {
                avisos << QStringLiteral("A criatura %1 não consta do catálogo: %2 ficaram de fora.")
                              .arg(criatura)
                              .arg(quem);
                continue;
            }
            const QString chave = QStringLiteral("%1:%2:%3").arg(criatura).arg(g.classe).arg(g.nivel);
            if (!calculados.contains(chave)) {
                // Created only when a member of another creature needs it, and asked for once: the
                // flag remembers a refusal for the remaining entries.
                if (!calculadora && !semCalculadora) {
                    if (FontesElenco().Calculadora)
                        calculadora = FontesElenco().Calculadora();
                    semCalculadora = !calculadora;
                }
                if (!calculadora) {
                    // The program's start-up sets the calculator: only a cast built alone
                    // lacks it. The members are still said to be left out.
                    if (!semCalculadoraDito)
                        Uteis::AppendError(QStringLiteral("Ligação ausente: O cálculo de outras criaturas"));
                    // The log gets one line per organisation, while the master gets a warning for
                    // each entry left out.
                    semCalculadoraDito = true;
                    avisos << QStringLiteral("Outras criaturas não puderam ser calculadas: %1 ficaram de fora.").arg(quem);
                    continue;
                }
                try {
                    const TCriaturaCalculada r = calculadora->Calcula({criatura, g.classe, g.nivel, idModelo});
                    // The challenge rating comes apart from the record and is put into it here,
                    // because linhaOrg reads it from the record's ND tag.
                    calculados.insert(chave, {comND(r.registro, r.nd), r.resumo});
                } catch (const std::exception &e) {
                    ElencoComum::traco("AddORG_End");
                    return QStringLiteral("A organização não foi incluída: ") + QString::fromUtf8(e.what());
                }
            }
            // The key stays empty for these groups, which sends linhaOrg to the class and
            // catalogue lists for their feats.
            g.registro = calculados.value(chave).first;
            g.resumo = calculados.value(chave).second;
            g.classeNome = ElencoComum::tag(g.registro, "CLA");
        }
        if (g.classe > 0 && g.classeNome.isEmpty())
            g.classeNome = Regras::Nome(QStringLiteral("classe"), QStringLiteral("CLASSE"), QString::number(g.classe));
        // Only groups that will really be written count towards the limit; those left out above
        // never get here.
        total += g.quantidade;
        grupos.push_back(g);
    }
    calculadora.reset();
    // Exactly 1000 rows still pass; 1001 are refused before the grid is touched.
    if (total > kMaxLinhas) {
        ElencoComum::traco("AddORG_End");
        return QStringLiteral("A organização teria %1 membros, mais que os %2 que o grid aceita de uma vez: nada foi "
                              "incluído.")
            .arg(total)
            .arg(kMaxLinhas);
    }

    // Each row written also advances the shared counter, so both are kept and put back together;
    // restoring only the rows would leave a gap in the numbering.
    const QVector<QStringList> antes = m_grade.Linhas();
    const int contadorAntes = EstadoCombate().contador;
    try {
        for (const TGrupoOrg &g : grupos)
            for (int i = 0; i < g.quantidade; ++i)
                linhaOrg(g);
    } catch (const std::exception &e) {
        m_grade.Repoe(antes);
        EstadoCombate().contador = contadorAntes;
        ElencoComum::traco("AddORG_End");
        return QStringLiteral("A organização não foi incluída: ") + QString::fromUtf8(e.what());
    }
    // One sort after the last row, so that rows do not move while m_linha still points at the one
    // being written.
    if (m_emCurso())
        Combate::OrdenaGrid(m_grade);
    else
        ServicosCombate().ListaAlvos(false);
    ElencoComum::traco("AddORG_End");
    return avisos.join(QLatin1Char('\n'));
}

// Writes one member into a new row. The order matters: summary and abilities go in first, because
// hit points, initiative and armour class are then worked out from those cells.
void TElenco::linhaOrg(const TGrupoOrg &g)
{
    m_linha = m_grade.Acrescenta(QStringList());
    // A reference, so the increment below reaches the next row and later combatants. The number is
    // turned into text before that, and is never below 1.
    int &contador = EstadoCombate().contador;
    if (contador < 1)
        contador = 1;
    const QString c = QString::number(contador);
    const QString &rec = g.registro, &rsm = g.resumo;
    const QString monstro = ElencoComum::tag(g.monstro, "MONSTRO");
    celula(C::Ind, QString());
    // With the counter at 7, prefix "Chefe" and creature "Orc" give "Chefe_Orc_7"; without a
    // prefix, "Orc_7".
    celula(C::Nome, (g.nome.trimmed().isEmpty() ? QString() : g.nome + QLatin1Char('_')) + monstro +
                        QLatin1Char('_') + c);
    celula(C::Desconhecido, Combate::RotuloAnonimo(contador));
    celula(C::TST, QString());
    celula(C::TP, QStringLiteral("CRI"));
    // Every row of the organisation carries the same number, members of other creatures included,
    // so this cell does not tell them apart.
    celula(C::ID, Uteis::DigitsOnly(g.numero));
    ++contador;

    const QString lv = QString::number(g.nivel), tit = ElencoComum::tag(rec, "TIT");
    // At level 3 with rating 2 a classed row reads "(DV:3)(ND: 2) Guerreiro(3)" after the title;
    // without a class the level stands in as the rating, "(DV:3)(ND: 3)".
    const QString dvNd = tit + QStringLiteral("(DV:") + lv + QStringLiteral(")(ND: ");
    const QString comClasse = dvNd + ElencoComum::tag(rec, "ND") + QStringLiteral(") ") + g.classeNome + QLatin1Char('(') + lv +
                              QLatin1Char(')');
    const QString semClasse = dvNd + lv + QLatin1Char(')');
    // A head with a class but less than one hit die in its record shows only class and level, as
    // in "Guerreiro(ND: 3)".
    if (g.cabeca)
        celula(C::NV, g.classeNome.isEmpty()       ? semClasse
                      : ElencoComum::inteiro(ElencoComum::tag(rec, "DV")) < 1 ? g.classeNome + QStringLiteral("(ND: ") + lv + QLatin1Char(')')
                                                    : comClasse);
    else
        celula(C::NV, g.classe > 0 ? comClasse : semClasse);

    celulasResumo(rsm, QStringLiteral("Inimigo"), ElencoComum::tag(rsm, "ATQ"));
    // Relies on the six ability columns being consecutive and in this order.
    int col = C::FOR;
    for (const char *t : {"FOR", "DES", "CON", "INT", "SAB", "CAR"})
        celula(col++, varia(ElencoComum::tag(rec, t), m_dado));

    const int d = faces(g.classe > 0 ? Regras::Nome(QStringLiteral("classe"), QStringLiteral("DV"), QString::number(g.classe))
                                     : ElencoComum::tag(g.monstro, "DV"));
    // Constitution is read back from the cell, so the varied score counts and not the record's.
    const QString pv = QString::number(pontosDeVida(d, g.nivel, modificador(celula(C::CON))));
    // The varied Dexterity moves the initiative, and the modifier with it, so that a
    // re-roll and the not-yet-rolled test read the member's own.
    const int x = modificador(celula(C::DES)) - modificador(ElencoComum::tag(rec, "DES"));
    // Only the difference is added, as the summary's initiative already includes the original
    // Dexterity: 14 varied to 17 moves the modifier from 2 to 3, so an initiative of 2 becomes 3.
    const QString iniciativa = QString::number(x + ElencoComum::inteiro(ElencoComum::tag(rsm, "INI")));
    celula(C::INI, ComSinal(iniciativa));
    celula(C::INIs, iniciativa);
    celula(C::PV, pv + QLatin1Char('/') + pv);
    celula(C::PVO, pv);
    // The same difference moves the armour class; with no change the summary's text stays
    // untouched.
    if (x != 0) {
        const QString ca = caComDestreza(celula(C::CA), x);
        if (!ca.trimmed().isEmpty())
            celula(C::CA, ca);
    }

    celulasIniciais(rsm, ElencoComum::tag(rsm, "TEN"));
    celula(C::IdMon, ElencoComum::tag(rec, "ID"));
    celula(C::IdMod, ElencoComum::tag(rec, "MOD"));
    celula(C::IniRow, QString::number(m_linha));
    if (g.cabeca) {
        celula(C::QrMonstro, g.monstro);
        celula(C::QrModelo, g.modelo);
        GetRMeRD(m_linha);
    }
    regeneracao();
    // Comes after the initiative cells, which must already hold this member's own values.
    if (m_emCurso())
        rolagem();
    if (!g.chave.isEmpty()) {
        talentos(g.classe, lv, g.chave);
    } else {
        // The class feats start the list and the creature's and template's are inserted into it,
        // so repeated feats are settled across all three sources.
        m_talentos = ElencoComum::talentosDeClasse(g.classe, g.nivel, QString());
        m_talentos = ElencoComum::talentosDeCatalogo(ElencoComum::tag(rec, "ID"), ElencoComum::tag(rec, "MOD"), m_talentos);
        celula(C::TAL, m_talentos);
    }
    celula(C::IdCla, QString::number(g.classe));
    celula(C::CONTmp, QStringLiteral("0"));
}
