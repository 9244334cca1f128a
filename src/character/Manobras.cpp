/*
 * Works out a character's printed combat, skill and spell figures from the shared state, the rules
 * database and the items form. Calcular builds one Passo, holding the run, the services, the
 * benefit owner and the size record, and calls its methods in a fixed order. Results leave as
 * sheet keys, as tagged fragments appended to run.resumo, and as fields of EstadoPersonagem. The
 * order matters: expulsar extends the text manobras starts and can add a special quality before
 * especiais walks that list, and the summary fragments follow the order of the calls. A failed
 * query is recorded and the step carries on.
 */
#include "Manobras.h"

#include "BeneficioTexto.h"
#include "Beneficios.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "IBancoRegras.h"
#include "IFormNiveis.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "RecordText.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace Manobras {

namespace {

// The sheet section that imprime writes to; pericias also reads the Familiar key from it.
const QString kImprimir = QStringLiteral("Imprimir");

// Serves as the test for a filled row: an empty id cell or a column title has no digit, so such
// rows are passed over without relying on their position.
bool temDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// A whole number as the old sheets wrote them; "5,5", "" and words read 0.
int inteiro(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    // A number too large for int fails the conversion as well and reads 0, so callers cannot tell
    // a real zero from unreadable text.
    return ok ? n : 0;
}

// Rows differ in length, so a column past the end reads as empty text instead of failing. Only the
// upper bound is tested: c must not be negative.
QString celula(const QStringList &l, int c)
{
    return c < l.size() ? l[c] : QString();
}

// Writing counterpart of celula. A short row is padded with empty cells first: storing column 5 in
// a row of three cells appends three, then overwrites the last one.
void poe(QStringList &l, int c, const QString &v)
{
    while (l.size() <= c)
        l << QString();
    l[c] = v;
}

// Tells whether an origin code is in the list of active origins. The codes hold letters such as Ç,
// hence the UTF-8 conversion; temTalento passes plain digits and can use Latin-1.
bool ativo(const char *origem)
{
    return Uteis::ListContains(QString::fromUtf8(origem), EstadoBeneficios().origensAtivas, true, true, true);
}

// Looks the id up as text in the comma list PerAllTal of the character's state, with the same
// matching flags as ativo.
bool temTalento(const char *id)
{
    return Uteis::ListContains(QString::fromLatin1(id), EstadoPersonagem().PerAllTal, true, true, true);
}

// One row of the rules database as tag -> text; empty when none or on failure.
QHash<QString, QString> linha(const QString &sql, const std::function<void(Sql::Comando &)> &liga)
{
    QHash<QString, QString> r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        // Just the first row is read. The column names are upper-cased so that lookups such as
        // "SEM_GRAD" work whatever case the statement reports.
        if (q.step())
            for (int i = 0; i < q.colunas(); ++i)
                r.insert(q.nome(i).toUpper(), RecordText::SqliteValue(q.handle(), i));
    } catch (const Sql::Erro &e) {
        // The caller gets an empty or partly filled hash after a failure, and reading a missing
        // tag from it gives empty text, which counts as 0 or as no value further on.
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
    }
    return r;
}

// Gathers the first column of every row, in the order the statement returns them. After a failure
// the values read so far are still returned.
QStringList coluna(const QString &sql, const std::function<void(Sql::Comando &)> &liga)
{
    QStringList r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        while (q.step())
            r << RecordText::SqliteValue(q.handle(), 0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
    }
    return r;
}

// The context one run of the step works in. It keeps references to the run and the services, so it
// must not outlive the call to Calcular that creates it.
struct Passo {
    TExecucaoAtivos &run;
    const TServicosManobras &s;
    QString dono;
    QString registroTamanho;

    // The bonuses of this step are summed through here, so they all belong to the same owner,
    // dono.
    int soma(const QString &tag, const QString &tp) const { return Uteis::SumBenefits(tag, tp, dono, QStringLiteral("P")); }
    // Reads one numeric column of the size record; a text that is not a whole number counts as 0.
    int tamanho(const char *campo) const { return inteiro(Uteis::GetTag(registroTamanho, QString::fromLatin1(campo))); }
    // The index runs 0 to 5 in the order For, Des, Con, Int, Sab, Car and is not range-checked.
    int mod(int a) const { return PersonagemRegras().modificadores[a]; }
    // Declared const although it writes: the sheet is reached through the run reference, and no
    // member of Passo changes.
    void imprime(const QString &chave, const QString &valor) const { run.ficha.SetTexto(kImprimir, chave, valor); }

    QString manobras();
    void expulsar(QString &texto);
    void especiais();
    void ataques();
    void pericias();
    void resistencia();
    void magias();
};

// Builds each manoeuvre bonus from base attack, Strength, size and stored benefits, prints each
// under its own key, and returns the line that expulsar may extend and Calcular prints.
QString Passo::manobras()
{
    const TPersonagemRegras &p = PersonagemRegras();
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The base attack can carry a fraction, which is cut toward zero: 3.75 counts as 3.
    const int B = int(std::trunc(run.bba));
    const int S = mod(0);
    // An alternative body replaces the race as the source of the BIPEDE and RACIAL tags, so the
    // stability bonus follows the body in use.
    const QString raca = p.idCorpoAlt >= 1 ? p.registroCorpoAlt : p.registroRaca;
    const QString bipede = Uteis::GetTag(raca, QStringLiteral("BIPEDE"));
    const int estabilidade = Uteis::GetTag(raca, QStringLiteral("RACIAL")).contains(QStringLiteral("Anão")) ||
                                     bipede == QLatin1String("Q") || bipede == QLatin1String("R")
                                 ? 4
                                 : 0;
    const int atropelarTam = tamanho("ATROPELAR");
    const int agarrar = B + S + tamanho("AGARRAR") + soma(QStringLiteral("<AÇA>"), QStringLiteral("14"));
    const int imobilizar = B + S + atropelarTam + soma(QStringLiteral("<AÇA>"), QStringLiteral("48"));
    // This one and encontrao leave out the base attack, and they alone take the stability bonus.
    // With Strength +3, size 4, no benefit and stability 4 the result is 11.
    const int atropelar = S + atropelarTam + soma(QStringLiteral("<AÇA>"), QStringLiteral("89")) + estabilidade;
    const int encontrao = S + atropelarTam + soma(QStringLiteral("<AÇA>"), QStringLiteral("95")) + estabilidade;
    const int desarme = B + S + atropelarTam + soma(QStringLiteral("<AÇA>"), QStringLiteral("94"));
    const int separar = B + S + atropelarTam + soma(QStringLiteral("<AÇA>"), QStringLiteral("69"));
    // The higher of the two caster levels counts; they are not added together.
    const int conjurador = std::max(e.nivelArcano, e.nivelDivino);
    const int teste = conjurador + soma(QStringLiteral("<AÇA>"), QStringLiteral("218")) +
                      soma(QStringLiteral("<AÇA>"), QStringLiteral("227"));

    imprime(QStringLiteral("Agarrar"), QString::number(agarrar));
    // This key gets the signed form, while the other keys written here hold the plain number.
    imprime(QStringLiteral("Imobilizar"), Uteis::SignedText(imobilizar));
    imprime(QStringLiteral("Atropelar"), QString::number(atropelar));
    imprime(QStringLiteral("Encontrão"), QString::number(encontrao));
    imprime(QStringLiteral("Desarme"), QString::number(desarme));
    imprime(QStringLiteral("Separar"), QString::number(separar));
    imprime(QStringLiteral("TestConj"), QString::number(teste));

    QString t = QStringLiteral("Agarrar/Agarrado: ") + Uteis::SignedText(agarrar) + QStringLiteral(", Imobilizado: ") +
                Uteis::SignedText(imobilizar) + QStringLiteral(", Atropelado: ") + Uteis::SignedText(atropelar) +
                QStringLiteral(", Encontrão: ") + Uteis::SignedText(encontrao) + QStringLiteral(", Desarme: ") +
                Uteis::SignedText(desarme) + QStringLiteral(", Separar: ") + Uteis::SignedText(separar);
    // The key TestConj is written above in any case; the line mentions the caster check just for a
    // character with a caster level.
    if (conjurador > 0)
        t += QStringLiteral(", Teste de Conjurador: ") + Uteis::SignedText(teste);
    return t;
}

// Adds the turning check and damage to texto when the character's classes give a turning level.
// The check bonus and the level are worked out separately, since some classes count with fewer
// levels.
void Passo::expulsar(QString &texto)
{
    // Class ids that receive feat 19 at some level. The query can name a class several times, so
    // duplicates are dropped here.
    QList<int> ids;
    for (const QString &c : coluna(QStringLiteral("Select ID_CLA From classe_niv_tal Where ID_TAL = 19"),
                                   [](Sql::Comando &) {})) {
        const int n = inteiro(c);
        if (!ids.contains(n))
            ids << n;
    }
    // Without such a class, or after a failed query, nothing is printed and texto stays as
    // manobras built it.
    if (ids.isEmpty())
        return;
    std::sort(ids.begin(), ids.end());
    // These two classes count in full even when the query does not return them. A repeated id does
    // no harm, as the list is just searched.
    ids << 159 << 165;

    const TEstadoPersonagem &e = EstadoPersonagem();
    int teste = soma(QStringLiteral("<AÇA>"), QStringLiteral("22")) + mod(5);
    // The base values may already have stored the religion synergy as a SIN bonus of the
    // same action: it is counted once.
    const bool sinergiaGuardada = inteiro(Uteis::TagValue(QStringLiteral("|SIN>"), QLatin1Char('|') + EstadoBeneficios().detalheBonus)) != 0;
    // More than 4 ranks in skill 21 are worth +2, unless the bonus is already among the stored
    // ones.
    for (const QStringList &l : e.pericias)
        if (!sinergiaGuardada && celula(l, ColPericia::Id) == QLatin1String("21") &&
            inteiro(celula(l, ColPericia::Graduacoes)) > 4)
            teste += 2;

    // Example of the sum below: class 383 at level 5 gives 4, class 39 at level 6 gives 4 and
    // class 10 at level 4 gives 1, together 9. Row 0 of the table holds titles and is skipped.
    int nivel = 0;
    const QVector<QStringList> &resumo = PersonagemRegras().niveisClasse;
    for (int r = 1; r < resumo.size(); ++r) {
        const int id = inteiro(celula(resumo[r], ColResumoClasse::ID));
        const int nv = inteiro(celula(resumo[r], ColResumoClasse::NV));
        // Classes that turn as lower-level clerics give nothing below their threshold.
        if (id == 383 || id == 384) {
            if (nv > 1)
                nivel += nv - 1;
        } else if (id == 39 || id == 308 || id == 320) {
            if (nv > 2)
                nivel += nv - 2;
        } else if (id == 10 || id == 24 || id == 424) {
            if (nv > 3)
                nivel += nv - 3;
        } else if (ids.contains(id)) {
            // Reached just by classes outside the reduced groups: a class that is both in a group
            // and in ids has already been counted with its lower level.
            nivel += nv;
        }
    }
    // Turning damage is 2d6 + the turning level + the Charisma modifier; the quality below
    // keeps the level alone, the dice form adds the Charisma of the moment.
    const QString t = QStringLiteral("1d20") + Uteis::SignedText(teste) + QStringLiteral(" Dano: 2d6") +
                      Uteis::SignedText(nivel + mod(5));
    // The key is emptied rather than left alone, so a value printed before the turning level was
    // lost does not stay on the sheet.
    if (nivel < 1) {
        imprime(QStringLiteral("Expulsar"), QString());
        return;
    }
    texto += QStringLiteral(", Expulsar: ") + t;
    imprime(QStringLiteral("Expulsar"), t);
    static const QString nome = QStringLiteral("Expulsar ou Fascinar Mortos-Vivos");
    // The step runs again on each recalculation, so a quality of this name that is already listed
    // is left as it is instead of being added twice.
    for (const QStringList &l : e.qualidadesEspeciais)
        if (celula(l, ColQualidade::Nome) == nome)
            return;
    Uteis::AddSpecialQuality(QString(), QStringLiteral("A"), nome, Uteis::SignedText(nivel), QString(),
                             QStringLiteral("P"), QString(), QString(), QString(), QStringLiteral("2"),
                             QStringLiteral("d6"), QString());
}

// Decides the critical immunity and collects the special attacks. The flag is assigned afresh on
// each run, so it goes away together with its source.
void Passo::especiais()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    static const QString tipos = QStringLiteral("constructo,elemental,limo,morto-vivo,planta");
    static const QString subtipos = QStringLiteral("enxame,paraelementa,gaki");
    bool imune = Uteis::ListContains(e.tipoCriatura.trimmed().toLower(), tipos, true, false, false);
    // Every subtype of the creature counts, not only a creature with a single one.
    for (const QString &st : e.subtiposCriatura.split(QLatin1Char(','), Qt::SkipEmptyParts))
        imune = imune || Uteis::ListContains(st.trimmed().toLower(), subtipos, true, false, false);
    QString texto;
    for (const QStringList &l : e.qualidadesEspeciais) {
        // Tested before the filter on AQ, so the immunity counts whatever kind its row has.
        if (celula(l, ColQualidade::Nome) == QLatin1String("Imunidade a Sucesso Decisivo"))
            imune = true;
        // Rows marked A are the ones printed as special attacks; the others have served their
        // purpose with the test above.
        if (celula(l, ColQualidade::AQ) != QLatin1String("A"))
            continue;
        const QString comp = celula(l, ColQualidade::Complemento);
        // A row with a complement becomes "Nome(Complemento), " and one without becomes "Nome, ".
        texto += celula(l, ColQualidade::Nome) +
                 (comp.isEmpty() ? QStringLiteral(", ") : QLatin1Char('(') + comp + QStringLiteral("), "));
    }
    e.imuneCritico = imune || temTalento("1211") || temTalento("2461");
    // Spells go first in the list for a character who reaches at least one circle, unless a row of
    // that name has already put them there.
    if (e.circuloArcano + e.circuloDivino > 0 && !texto.contains(QStringLiteral("Magias, ")))
        texto.prepend(QStringLiteral("Magias, "));
    imprime(QStringLiteral("AtaquesEspeciais"), texto);
}

// Asks the items form to calculate each attack of its grid and rewrites the returned lines into
// two sheet keys: AtaqueN with cells divided by bars and ATQN with tagged text.
void Passo::ataques()
{
    // The 20 slots are emptied first, otherwise a character who now has fewer attacks would keep
    // the old lines in the higher numbers.
    for (int i = 1; i <= 20; ++i) {
        imprime(QStringLiteral("Ataque%1").arg(i), QString());
        imprime(QStringLiteral("ATQ%1").arg(i), QString());
    }
    if (s.imagens)
        s.imagens->SetImagem(ImagemDano::Arma, 0, 0);
    run.resumo += QStringLiteral("<ATQ>");
    // Without an items form the summary still receives its pair of ATQ tags, with nothing between
    // them.
    if (IFormItensAtaque *f = s.itens) {
        f->CalculaATQ(QStringLiteral("Toque à Distância"));
        const bool desarmadoFora = ativo("AÇA_210");
        for (int r = 1; r < f->LinhasATQ(); ++r) {
            const QString nome = f->CelulaATQ(ColAtaque::Nome, r);
            // The slot number is the grid row, so a row skipped here leaves its number blank
            // instead of moving the later attacks up.
            if (desarmadoFora && nome == QLatin1String("Ataque Desarmado"))
                continue;
            // The row must be selected before the calculation, which works on the current
            // selection.
            f->SelecionaATQ(r);
            const QStringList memo = f->CalculaATQ(nome);
            if (nome == QLatin1String("Arma Improvisada")) {
                // The cell holds size, kind, quantity and damage in this order; parts that are
                // absent reach the form as empty text.
                const QStringList p = f->CelulaATQ(ColAtaque::Improvisada, r).split(QLatin1Char('/'));
                f->SetImprovisada(celula(p, 0), celula(p, 1), celula(p, 2), celula(p, 3));
            }
            QString linhaTexto = nome + QLatin1Char('|');
            QString descricao;
            for (const QString &L : memo) {
                // A "Base de Ataque:" line also contains "Ataque:", so it has to be ruled out
                // explicitly. The damage test below does the same for "Calculos do Dano:".
                if ((L.contains(QStringLiteral("Ataque:")) || L.contains(QStringLiteral("Ataques:"))) &&
                    !L.contains(QStringLiteral("Base de Ataque:"))) {
                    descricao += L.mid(L.indexOf(QLatin1Char(':')) + 1);
                    // Cutting six characters swaps the label and keeps a plural: "Ataque: +5"
                    // becomes "Acerto: +5" and "Ataques: +5/+0" becomes "Acertos: +5/+0". This
                    // relies on the label standing at the start of the line.
                    linhaTexto += QStringLiteral("Acerto") + L.mid(6) + QStringLiteral(" | ");
                }
                if (L.contains(QStringLiteral("Dano:")) && !L.contains(QStringLiteral("Calculos do Dano:"))) {
                    // The parenthesis opened here is closed by the critical line further down, so
                    // the two belong together. Blanks after a plus go: "1d8 + 3" becomes "1d8 +3".
                    descricao += QLatin1Char('(') + QString(L).replace(QStringLiteral("+ "), QStringLiteral("+"));
                    linhaTexto += QStringLiteral("Dano:") + L.mid(5) + QStringLiteral(" | ");
                }
                if (L.contains(QStringLiteral("Acerto Crítico"))) {
                    // The label "Acerto Crítico" is 14 characters long. Skipping 15 drops the
                    // colon after it, while the other text skips 14 and keeps it.
                    descricao += QStringLiteral(" [") + L.mid(15) + QStringLiteral("])");
                    linhaTexto += QStringLiteral("Crítico") + L.mid(14) + QStringLiteral(" | ");
                }
            }
            // The comparisons are exact, so these spellings must agree with what the grid holds;
            // another value gives no hand text.
            const QString mao = f->CelulaATQ(ColAtaque::Mao, r);
            QString textoMao;
            if (mao == QStringLiteral("Hábil D"))
                textoMao = QStringLiteral("(Mão Hábil)");
            else if (mao == QStringLiteral("Inábill"))
                textoMao = QStringLiteral("(Mão Inábill)");
            else if (mao == QLatin1String("Arremessar"))
                textoMao = QStringLiteral("(Arremessar)");
            else if (mao == QLatin1String("Duas"))
                textoMao = QStringLiteral("(Duas Mãos)");
            const QString nota = f->CelulaATQ(ColAtaque::Nota, r);
            if (!nota.isEmpty())
                textoMao += QLatin1Char(' ') + nota;
            run.resumo += f->CelulaATQ(ColAtaque::Resumo, r);
            imprime(QStringLiteral("Ataque%1").arg(r), linhaTexto + textoMao);
            imprime(QStringLiteral("ATQ%1").arg(r), QStringLiteral("<ATQ>") + nome + QStringLiteral("</ATQ><DSC>") +
                                                      descricao + textoMao + QStringLiteral("</DSC>"));
        }
    }
    // Two single passes over the whole summary, as the tracker expects it.
    run.resumo.replace(QStringLiteral("  "), QStringLiteral(" "));
    // Has to run after the merging of double blanks: "x  :" first becomes "x :" and only then
    // "x:".
    run.resumo.replace(QStringLiteral(" :"), QStringLiteral(":"));
    run.resumo += QStringLiteral("</ATQ>");
}

// Fills the totals table row by row from the skill table, then adds synergies, sorts and prints.
// The final sums wait until the end because a synergy found for one skill can change a row handled
// earlier.
void Passo::pericias()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const Tabela &tab = e.pericias;
    Tabela &tot = e.totaisPericias;
    // The synergy bonuses stay with their skill, wherever the last sort left its row.
    QHash<QString, QString> sinergias;
    // The key joins id and specialty, so rows of one skill with different specialties keep their
    // own bonus. The separator keeps id 1 with "23" apart from id 12 with "3".
    for (const QStringList &l : tot)
        if (temDigito(celula(l, ColTotalPericia::Id)))
            sinergias.insert(celula(l, ColTotalPericia::Id) + QLatin1Char('\x1f') +
                                 celula(l, ColTotalPericia::Especialidade),
                             celula(l, ColTotalPericia::Sinergia));
    // Gives both tables the same number of rows, so that index i means the same skill in the loop
    // below.
    tot.resize(tab.size());

    // The form knows the current load; without it the penalty kept in the state is used.
    const int penCarga = s.itens ? s.itens->PenalidadeCarga() : e.penalidadeCarga;
    const int P = soma(QStringLiteral("<PEN>"), QStringLiteral("1"));
    const bool semArmadura = ativo("AÇA_207"), semEscudo = ativo("AÇA_208"), semCarga = ativo("AÇA_209");
    // Penalties are positive here and subtracted later. With P at -1, armour 5 and shield 2 the
    // sum is 6; with the armour excluded it is 1.
    int armaduraEscudo = P;
    if (!semArmadura)
        armaduraEscudo += e.penalidadeArmadura;
    if (!semEscudo)
        armaduraEscudo += e.penalidadeEscudo;
    // When both are excluded, the general adjustment P is dropped as well.
    if (semArmadura && semEscudo)
        armaduraEscudo = 0;

    int conhecimento = ConhecimentoClasses();
    const std::array<int, 6> &m = PersonagemRegras().modificadores;
    for (int i = 0; i < tab.size(); ++i) {
        const QString id = celula(tab[i], ColPericia::Id);
        QStringList &l = tot[i];
        if (!temDigito(id)) {
            // The last sort may have left another skill here: it would be counted twice.
            l = QStringList(ColTotalPericia::Colunas);
            continue;
        }
        // Cells a skill keeps from run to run are its own, not those of a skill sorted here.
        if (celula(l, ColTotalPericia::Id) != id ||
            celula(l, ColTotalPericia::Especialidade) != celula(tab[i], ColTotalPericia::Especialidade))
            l = QStringList(ColTotalPericia::Colunas);
        // The leading columns, up to the ranks, have the same positions in both tables, so they
        // are copied by index.
        for (int c = 0; c <= ColTotalPericia::Graduacoes; ++c)
            poe(l, c, celula(tab[i], c));
        // Taken from the saved bonuses rather than from the row, which may have been cleared or
        // may have belonged to another skill.
        poe(l, ColTotalPericia::Sinergia,
            sinergias.value(id + QLatin1Char('\x1f') + celula(tab[i], ColTotalPericia::Especialidade)));
        const int idNum = inteiro(id);
        int beneficio = soma(QStringLiteral("<PRC>"), id);
        if (const QString esp = celula(tab[i], ColTotalPericia::Especialidade).trimmed(); !esp.isEmpty())
            beneficio += soma(Uteis::SkillSpecialtyTag(esp), id);
        const auto regras = linha(QStringLiteral("Select ATRIBUTO, SEM_GRAD, PENARD From pericias Where ID = ?"),
                                  [&](Sql::Comando &q) { q.bind(1, idNum); });
        poe(l, ColTotalPericia::SemGrad, regras.value(QStringLiteral("SEM_GRAD")));

        const QString atr = regras.value(QStringLiteral("ATRIBUTO"));
        // Stays -1 when the rules row is missing or names no known ability; the ability and
        // modifier cells are then not written.
        int a = -1;
        if (atr == QLatin1String("FORCA"))
            a = 0;
        else if (atr == QLatin1String("DESTREZA"))
            a = 1;
        else if (atr == QLatin1String("CONSTITUICAO"))
            a = 2;
        else if (atr == QLatin1String("CARISMA"))
            a = 5;
        else if (atr == QLatin1String("INTELIGENCIA")) {
            // A feat lets a better ability stand in for Intelligence: Dexterity for skills 39 and
            // 42, Wisdom for skills 10 to 21. With Intelligence +1 and Dexterity +3, skill 39 uses
            // +3.
            if (m[1] > m[3] && (idNum == 39 || idNum == 42) && temTalento("51"))
                a = 1;
            else if (m[4] > m[3] && idNum >= 10 && idNum <= 21 && temTalento("2565"))
                a = 4;
            else
                a = 3;
        } else if (atr == QLatin1String("SABEDORIA")) {
            a = m[3] > m[4] && (idNum == 23 || idNum == 36 || idNum == 45 || idNum == 46) && temTalento("691") ? 3 : 4;
        }
        if (a >= 0) {
            static const char *const abrev[] = {"For", "Des", "Con", "Int", "Sab", "Car"};
            poe(l, ColTotalPericia::Atributo, QString::fromLatin1(abrev[a]));
            // The shift for negative levels is zero or below, so +3 with a shift of -2 is stored
            // as 1.
            poe(l, ColTotalPericia::Modificador, QString::number(m[a] + e.deslocamentoNegativo));
        }

        const QString penard = regras.value(QStringLiteral("PENARD"));
        // Skills marked 2 take the armour and shield penalty twice and the load once: 6 and 3 give
        // 15 off the bonus. Those marked 1 take 6.
        if (penard == QLatin1String("2")) {
            beneficio -= 2 * armaduraEscudo;
            if (!semCarga)
                beneficio -= penCarga;
        } else if (penard == QLatin1String("1")) {
            beneficio -= armaduraEscudo;
        }
        if (idNum == 29)
            beneficio += tamanho("ESCONDER");
        if (idNum == 14 && inteiro(celula(tab[i], ColPericia::Graduacoes)) > 4)
            conhecimento += 2;
        poe(l, ColTotalPericia::Beneficios, QString::number(beneficio));
    }
    // Lore adds class levels, 2 for more than 4 ranks in skill 14, Intelligence and 4 for feat
    // 129: 5 levels, +2, +3 and +4 make 14.
    conhecimento += m[3];
    if (temTalento("129"))
        conhecimento += 4;
    e.bonusConhecimento = conhecimento;

    QString sinergia = run.ficha.Texto(QStringLiteral("Persona"), QStringLiteral("EscolaEspecial"));
    if (!sinergia.isEmpty())
        sinergia = QStringLiteral("+ 2 Para Identificar Magias da escola ") + sinergia + QStringLiteral(", ");
    // The pass runs once per character; what it found stays on the sheet in later runs.
    if (e.sinergiaPendente) {
        for (int i = 0; i < tot.size(); ++i) {
            if (inteiro(celula(tot[i], ColTotalPericia::Graduacoes)) <= 4)
                continue;
            // Cleared as soon as one skill has more than 4 ranks. A character without such a skill
            // keeps the flag and is examined again on the next run.
            e.sinergiaPendente = false;
            const int id = inteiro(celula(tot[i], ColTotalPericia::Id));
            try {
                Sql::Comando q = Regras::Banco().Prepara(
                    QStringLiteral("Select ID_PRC_SIN, CONDICAO From sinergias Where ID_PRC_GRAD = ? Order By ID"));
                q.bind(1, id);
                while (q.step()) {
                    const QString alvo = RecordText::SqliteValue(q.handle(), 0);
                    const QString condicao = RecordText::SqliteValue(q.handle(), 1);
                    // A synergy tied to a condition is kept as text for the sheet and is not added
                    // to a number.
                    if (!condicao.isEmpty()) {
                        e.sinergiasCondicionais += condicao + QStringLiteral(", ");
                        continue;
                    }
                    // Every row of the target skill gains 2, whatever its specialty, and a second
                    // source adds another 2. The digit test keeps blank rows, whose id would read
                    // 0, out of the match.
                    for (QStringList &o : tot)
                        if (temDigito(celula(o, ColTotalPericia::Id)) && inteiro(celula(o, ColTotalPericia::Id)) == inteiro(alvo))
                            poe(o, ColTotalPericia::Sinergia,
                                QString::number(inteiro(celula(o, ColTotalPericia::Sinergia)) + 2));
                }
            } catch (const Sql::Erro &err) {
                Regras::RegistraFalha(QStringLiteral("Select: "), err);
            }
        }
    }
    // The conditional texts live in the state, which is why they are still printed on runs that
    // skip the search above.
    sinergia += e.sinergiasCondicionais;
    if (e.nivelArcano > 0) {
        const QString familiar = Uteis::GetTag(run.ficha.Texto(kImprimir, QStringLiteral("Familiar")), QStringLiteral("ID"));
        if (familiar == QLatin1String("510"))
            sinergia += QStringLiteral("+3 de Observar na penumbra, ");
        else if (familiar == QLatin1String("518"))
            sinergia += QStringLiteral("+3 de Observar em locais iluminados, ");
    }
    if (e.fichaAlterada)
        imprime(QStringLiteral("Sinergias"), sinergia);

    if (!tot.isEmpty()) {
        // Row 0 is kept out of the sort and blanked afterwards. A stable sort leaves rows with
        // equal names, such as two specialties, in their previous order.
        std::stable_sort(tot.begin() + 1, tot.end(), [](const QStringList &a, const QStringList &b) {
            return celula(a, ColTotalPericia::Nome) < celula(b, ColTotalPericia::Nome);
        });
        tot[0] = QStringList(ColTotalPericia::Colunas);
    }

    QString texto;
    // The opening bracket lets the first entry be found like the rest: in "]12:7]30:4]" each id
    // stands between "]" and ":".
    run.resumo += QStringLiteral("<PRC>]");
    const bool semGradVisivel = temTalento("197");
    for (QStringList &l : tot) {
        const QString id = celula(l, ColTotalPericia::Id);
        if (!temDigito(id) || inteiro(id) <= 0)
            continue;
        QString grad = celula(l, ColTotalPericia::Graduacoes);
        // A half rank is cut off in the text, because "4,5" as a whole would read 0; "4" remains
        // and counts as 4.
        const qsizetype meio = grad.indexOf(QStringLiteral(",5"));
        if (meio >= 0)
            grad.remove(meio, 2);
        poe(l, ColTotalPericia::Graduacoes, grad);
        // For example 4 ranks, modifier +3, other bonuses -2 and synergy +2 give 7.
        const int total = inteiro(grad) + inteiro(celula(l, ColTotalPericia::Modificador)) +
                          inteiro(celula(l, ColTotalPericia::Beneficios)) + inteiro(celula(l, ColTotalPericia::Sinergia));
        // A skill without ranks whose SEM_GRAD is 1 stays out of the printed text unless feat 197
        // is present. The summary below receives it either way.
        if (!(grad == QLatin1String("0") && celula(l, ColTotalPericia::SemGrad) == QLatin1String("1") &&
              !semGradVisivel))
            texto += celula(l, ColTotalPericia::Nome) + QLatin1Char(' ') + Uteis::SignedText(total) + QStringLiteral(", ");
        run.resumo += id + QLatin1Char(':') + QString::number(total) + QLatin1Char(']');
    }
    run.resumo += QStringLiteral("</PRC>");
    imprime(QStringLiteral("Perícias"), texto);
}

void Passo::resistencia()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.resistenciaMagia = ativo("AÇA_313") ? 0 : soma(QStringLiteral("<RM>"), QStringLiteral("1"));
    // A value below 1 is printed as empty text, not as 0, and so also wipes a resistance printed
    // earlier.
    const QString rm = e.resistenciaMagia < 1 ? QString() : QString::number(e.resistenciaMagia);
    imprime(QStringLiteral("RM"), rm);
    run.resumo += QStringLiteral("<RM>") + rm + QStringLiteral("</RM><TEN>") + e.tendenciaLei + QLatin1Char('/') +
                  e.tendenciaMoral + QStringLiteral("</TEN>");
    imprime(QStringLiteral("Cargas"), QStringLiteral("Carga Atual: ") + e.textoCarga);
}

// Writes two lines for each casting class, spells known and spells per day, as the class name
// followed by ten cells, circles 0 to 9, each closed by a bar.
void Passo::magias()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The stored lines are left alone when the sheet is not marked as altered or the character
    // reaches no circle.
    if (!e.fichaAlterada || e.circuloArcano + e.circuloDivino <= 0)
        return;
    const std::array<int, 6> &m = PersonagemRegras().modificadores;
    int contador = 0;
    for (const QStringList &l : PersonagemRegras().niveisClasse) {
        // The numbering counts casting classes, not table rows: the first one found writes Con_1
        // and Dia_1 even when it is the third class.
        if (!temDigito(celula(l, ColResumoClasse::NivelConj)))
            continue;
        ++contador;
        const QString id = celula(l, ColResumoClasse::ID);
        const int nivel = inteiro(celula(l, ColResumoClasse::NV));
        QString conhecidas = celula(l, ColResumoClasse::Nome) + QLatin1Char('|');
        QString diarias = conhecidas;

        // Taken afresh for each class: one without a casting ability gets no bonus spells.
        const QString atr = Regras::Nome(QStringLiteral("classe"), QStringLiteral("MOD_MAG_QTD"), id);
        int modificador = 0;
        // The key score, for the circles it reaches (10 + the circle), as on the spells page.
        std::optional<int> pontuacao;
        if (atr == QLatin1String("Int")) {
            modificador = m[3];
            pontuacao = PersonagemRegras().atributos[3];
        } else if (atr == QLatin1String("Sab")) {
            modificador = m[4];
            pontuacao = PersonagemRegras().atributos[4];
        } else if (atr == QLatin1String("Car")) {
            modificador = m[5];
            pontuacao = PersonagemRegras().atributos[5];
        } else if (atr == QLatin1String("Mac")) {
            // This ability supplies a modifier but no score, so the limit by circle below does not
            // apply to it.
            modificador = e.MAC;
        }

        const auto n = linha(QStringLiteral("Select MD0, MD1, MD2, MD3, MD4, MD5, MD6, MD7, MD8, MD9, MC0, MC1, MC2, "
                                            "MC3, MC4, MC5, MC6, MC7, MC8, MC9 From classe_niv "
                                            "Where ID_CLA = ? and NIVEL = ?"),
                             [&](Sql::Comando &q) { q.bind(1, inteiro(id)).bind(2, nivel); });
        const QString tipo = celula(l, ColResumoClasse::TipoConj);
        const int circulo = inteiro(celula(l, ColResumoClasse::Circulo));
        for (int c = 0; c <= 9; ++c) {
            const int bonus = MagiasAdicionais(modificador, c);
            const QString md = n.value(QStringLiteral("MD%1").arg(c));
            const QString mc = n.value(QStringLiteral("MC%1").arg(c));
            QString conhecida;
            if (!mc.isEmpty()) {
                // A table value of 1 or more stands as it is. Otherwise it is subtracted from the
                // bonus spells: 0 with a bonus of 2 gives 2.
                conhecida = inteiro(mc) >= 1 ? mc : QString::number(bonus - inteiro(mc));
            } else if (tipo == QLatin1String("D") && circulo >= c && !md.isEmpty()) {
                conhecida = QStringLiteral("T");
            } else if (inteiro(id) == 8 && c == 0) {
                conhecida = QStringLiteral("T");
            } else if (inteiro(id) == 8 && c == 1) {
                // Class 8 derives its first circle from the initial Intelligence, not the current
                // one, and assumes 10 when that cannot be read. A modifier of 3 gives 6, or 8
                // above class level 1.
                const QString texto = run.servicos.niveis ? run.servicos.niveis->AtributoInicial(3) : QString();
                bool ok = false;
                int inteligencia = texto.trimmed().toInt(&ok);
                if (!ok)
                    inteligencia = 10;
                int qtd = Uteis::AbilityModifier(inteligencia) + 3;
                if (nivel > 1)
                    qtd += 2;
                conhecida = QString::number(qtd);
            } else {
                conhecida = QStringLiteral(" ");
            }
            QString diaria = QStringLiteral(" ");
            // Circle 0 takes no bonus spells. An entry of 0 is still an entry, so 0 with a bonus
            // of 1 gives 1, while an empty cell stays blank.
            if (!md.isEmpty())
                diaria = c == 0 ? md : QString::number(inteiro(md) + bonus);
            // A score of 13 reaches circle 3; for circle 4 it is below 14, so both entries turn to
            // 0. Blank cells stay blank, which keeps "no entry" apart from "none allowed".
            if (pontuacao && *pontuacao < 10 + c) {
                if (conhecida != QLatin1String(" "))
                    conhecida = QStringLiteral("0");
                if (diaria != QLatin1String(" "))
                    diaria = QStringLiteral("0");
            }
            conhecidas += conhecida + QLatin1Char('|');
            diarias += diaria + QLatin1Char('|');
        }
        run.ficha.SetTexto(QStringLiteral("Magias"), QStringLiteral("Con_%1").arg(contador), conhecidas);
        run.ficha.SetTexto(QStringLiteral("Magias"), QStringLiteral("Dia_%1").arg(contador), diarias);
    }
}

}

// One shared instance lives for the whole program. It holds plain pointers and owns none of the
// objects set in it.
TServicosManobras &Servicos()
{
    static TServicosManobras s;
    return s;
}

void Instala()
{
    // Servicos() is looked up at each run, not when the hook is set, so services assigned after
    // Instala still take effect.
    CalculoAtivos::GanchoPasso9() = [](TExecucaoAtivos &run) { Calcular(run, Servicos()); };
}

// Row 0 holds titles, so counting starts at 1. pericias takes this as the start of its lore sum
// and adds Intelligence and the other bonuses there.
int ConhecimentoClasses()
{
    int total = 0;
    const QVector<QStringList> &t = PersonagemRegras().niveisClasse;
    for (int r = 1; r < t.size(); ++r) {
        const int id = inteiro(celula(t[r], ColResumoClasse::ID));
        if (id == 2 || id == 34 || id == 145 || id == 156 || id == 217 || id == 422)
            total += inteiro(celula(t[r], ColResumoClasse::NV));
    }
    return total;
}

int MagiasAdicionais(int modificador, int circulo)
{
    // (modifier - circle + 1) / 4 rounded up, and none where that is below 1.
    const int x = modificador - circulo + 1;
    // Modifier 4 at circle 1 gives x = 4 and 1 spell; modifier 5 gives x = 5 and 2. The test on x
    // matters because a strongly negative value would otherwise divide to a negative count.
    return x > 0 ? (x + 3) / 4 : 0;
}

void Calcular(TExecucaoAtivos &run, const TServicosManobras &s)
{
    // A run without an owner falls back to the character's own. The size record is asked for under
    // the stored size plus one, so size 4 reads record 5.
    Passo p{run, s, run.dono.isEmpty() ? Uteis::DonoPersonagem() : run.dono,
            Uteis::SizeRecord(QString::number(PersonagemRegras().tamanho + 1))};
    QString texto = p.manobras();
    p.expulsar(texto);
    // Printed after expulsar, which may have extended the text.
    p.imprime(QStringLiteral("ManobrasEspeciais"), texto);
    p.especiais();
    p.ataques();
    p.pericias();
    p.resistencia();
    p.magias();
}

}
