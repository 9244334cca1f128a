/*
 * Fills the spell-like ability and special quality tables and resolves the class-dependent text of
 * feats. AddSpellLikeAbility stores rows by one of three routes, a given spell id, the HSM list in
 * the benefit text or the hsm rows of the source, and the first that applies ends the call.
 * ClassFeatureText cuts a class's block out of a feat's description and hands it to
 * ClassLevelFeats, which also writes sufixoNivel. DonoAtuante() picks the table for abilities, so
 * it must be set beforehand; qualities go by their modo argument. A failed statement is recorded
 * and then reads as no row.
 */
#include "Especiais.h"

#include "EstadoPersonagem.h"
#include "LeituraRegras.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QRegularExpression>
#include <optional>

namespace Uteis {

namespace {

// Ids come from stored texts; only a whole number reaches a statement.
std::optional<qlonglong> inteiro(const QString &t)
{
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

// The test for "already filled in" used by the lookups below. It is looser than inteiro: "3a"
// counts as present here but yields no number to bind.
bool temDigito(const QString &t)
{
    return !DigitsOnly(t).isEmpty();
}

// Rows differ in length (a creature's quality has five cells, a character's eleven), so a cell
// past the end reads as "" instead of going out of range.
QString cel(const QStringList &l, qsizetype i)
{
    return i < l.size() ? l[i] : QString();
}

// Id of the first row whose column equals the value; "" when none.
QString idPorValor(const QString &tabela, const QString &coluna, const QString &valor)
{
    try {
        // Table and column are joined into the statement as they come, so callers must pass fixed
        // names; only the value is bound. With several matching rows the lowest id wins.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("Select ID From ") + tabela + QStringLiteral(" Where ") +
                                                 coluna + QStringLiteral(" = ? Order By ID"));
        q.bind(1, valor);
        return q.step() ? QString::number(q.inteiro(0)) : QString();
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("GetID: "), e);
        return QString();
    }
}

// Runs a select with bound whole numbers; "" (and the failure noted) when it fails.
QString registros(const QString &sql, std::initializer_list<qlonglong> valores)
{
    // Callers take "" as "no row", so a failed select sends them on to their fallback instead of
    // stopping the whole gathering.
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        int i = 1;
        for (qlonglong v : valores)
            q.bind(i++, v);
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("Select: "), e);
        return QString();
    }
}

// Accepts a decimal comma: "2,5" gives 2.5. Text around the number makes the whole value 0, so
// "5/magia" compares as 0, not 5.
double numeroDe(const QString &t)
{
    QString s = t.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0;
}

// Changes only the first occurrence and respects case, unlike trocaSemCaixa, which changes all of
// them in any case.
void trocaPrimeiro(QString &t, const QString &de, const QString &para)
{
    const qsizetype i = t.indexOf(de);
    if (i >= 0)
        t.replace(i, de.size(), para);
}

void removePrimeiro(QString &t, const QString &de)
{
    trocaPrimeiro(t, de, QString());
}

QString trocaSemCaixa(QString t, const QString &de, const QString &para)
{
    return t.replace(de, para, Qt::CaseInsensitive);
}

bool ehFicha()
{
    return DonoAtuante() == QLatin1String("Ficha");
}

Tabela &tabelaHabilidades()
{
    return ehFicha() ? EstadoPersonagem().habilidadesMagicas : EspeciaisCriatura().habilidadesMagicas;
}

// Uses left today of a new row: the sheet's count when the user plays a character, else
// the digits of the uses per day.
QString restantes(const QString &fonte, const QString &idMagia, const QString &usos)
{
    QString v;
    // The stored count is keyed by source and spell, as in "TAL12_3", so a row built again shows
    // what the sheet has recorded. Without a stored count, "3/dia" starts at 3.
    if (Sessao().vPDJ)
        v = MemIniOp(Doc::Ficha, QStringLiteral("L"), QStringLiteral("Magias"), fonte + '_' + idMagia);
    return v.isEmpty() ? DigitsOnly(usos) : v;
}

// Source, spell and uses must match, plus one more column the caller picks: the type for single
// spells and hsm rows, the caster level for HSM entries.
bool existe(const Tabela &t, const QString &fonte, const QString &idMagia, const QString &usos, int coluna,
            const QString &valor)
{
    for (const QStringList &l : t)
        if (cel(l, ColHabMagica::Fonte) == fonte && cel(l, ColHabMagica::IdMagia) == idMagia &&
            cel(l, ColHabMagica::UsosDia) == usos && cel(l, coluna) == valor)
            return true;
    return false;
}

// Brackets of a listed entry, in order: "12[3/dia][5][x][11]" gives 3/dia, 5, x, 11.
QStringList colchetes(const QString &entrada)
{
    QStringList r;
    static const QRegularExpression re(QStringLiteral("\\[([^\\]]*)\\]"));
    for (auto it = re.globalMatch(entrada); it.hasNext();)
        r << it.next().captured(1);
    return r;
}

}

// Works in place on the caller's strings and only fills blanks. The circle has to be settled
// first, because the caster level is then searched in the column for that circle; a circle that
// stays blank leaves the level as it came.
void SpellLevelForClass(const QString &idMagia, QString &nivelConj, QString &idClasse, QString &circulo)
{
    if (temDigito(idMagia) && temDigito(nivelConj) && temDigito(idClasse) && temDigito(circulo))
        return;
    const std::optional<qlonglong> magia = inteiro(idMagia);
    bool achou = false;
    if (temDigito(idClasse) && !temDigito(circulo)) {
        const std::optional<qlonglong> classe = inteiro(idClasse);
        if (magia && classe) {
            const QString r = registros(QStringLiteral("Select NIVEL From magias_cla Where ID_MAG = ? and ID_CLA = ? "
                                                       "Order By ID"),
                                        {*magia, *classe});
            if (!r.isEmpty()) {
                circulo = GetTag(r, QStringLiteral("NIVEL"));
                achou = true;
            }
        }
    }
    // Reached also when a class was given but does not have the spell in its list; idClasse is
    // then overwritten with the first class of the fixed order that does. The order decides the
    // result for a spell known to several classes.
    if (!achou && !temDigito(circulo) && magia) {
        static const int ordem[] = {5, 3, 4, 2, 10, 11, 31, 409, 30, 327};
        for (int c : ordem) {
            const QString r = registros(QStringLiteral("Select NIVEL From magias_cla Where ID_MAG = ? and ID_CLA = ? "
                                                       "Order By ID"),
                                        {*magia, c});
            if (!r.isEmpty()) {
                circulo = GetTag(r, QStringLiteral("NIVEL"));
                idClasse = QString::number(c);
                break;
            }
        }
    }
    if (!temDigito(nivelConj)) {
        // The circle names a column: only 0..9, from a fixed list.
        static const char *const colunas[] = {"MD0", "MD1", "MD2", "MD3", "MD4",
                                              "MD5", "MD6", "MD7", "MD8", "MD9"};
        const std::optional<qlonglong> n = inteiro(circulo);
        const std::optional<qlonglong> classe = inteiro(idClasse);
        // The range check guards the array index as well as the column name. Circle 3, for
        // example, searches MD3 for class levels holding 0 or more, lowest level first.
        if (n && *n >= 0 && *n <= 9 && classe) {
            const QString r = registros(QStringLiteral("Select NIVEL From classe_niv Where ") +
                                            QLatin1String(colunas[*n]) +
                                            QStringLiteral(" >= 0 and ID_CLA = ? Order By NIVEL"),
                                        {*classe});
            nivelConj = GetTag(r, QStringLiteral("NIVEL"));
        }
    }
}

void AddSpellLikeAbility(const QString &fonte, const QString &idMagia, const QString &usosDia,
                         const QString &nivelConj, const QString &atributo, const QString &tipo,
                         const QString &idClasse, const QString &circulo, const QString &beneficio)
{
    const QString ben = beneficio;
    // Two separate switches are at work: vPDJ decides whose hit dice are used, while the acting
    // owner, read below, decides which table receives the row.
    const bool pdj = Sessao().vPDJ;
    const int h = pdj ? PersonagemRegras().dadosVida : CriaturaRegras().dadosVida;
    QString nivel = nivelConj;
    {
        // A blank, unreadable or zero caster level becomes the hit dice, so from here on nivel
        // holds digits and SpellLevelForClass has only the class and circle to fill for a single
        // spell.
        const std::optional<qlonglong> n = inteiro(nivel);
        if (!n || *n == 0)
            nivel = QString::number(h);
    }
    QString usos = usosDia;
    // Done before any duplicate check, since rows are stored with the replaced text: with 5 hit
    // dice "DV/dia" is compared and kept as "5/dia".
    trocaPrimeiro(usos, QStringLiteral("DV/"), QString::number(h) + '/');
    trocaPrimeiro(usos, QStringLiteral("NIV/"), QString::number(h) + '/');

    const bool ficha = ehFicha();
    Tabela &tabela = tabelaHabilidades();
    const QString modo = ficha ? QStringLiteral("P") : QStringLiteral("M");
    QString classe = idClasse;
    QString circ = circulo;
    const QString magia = idMagia.trimmed();

    // An always-active spell with benefits goes to the interpreter under the origin "MAG_" plus
    // its id, with class 5 when none can be resolved, and gets no row even if the hook is empty. A
    // spell whose benefits are blank or "." falls through and is stored as a row.
    if (usos.toLower() == QLatin1String("sempre ativa")) {
        const QString b = Regras::Nome(QStringLiteral("magias"), QStringLiteral("BENEFICIOS"), magia);
        if (!b.isEmpty() && b != QLatin1String(".")) {
            SpellLevelForClass(magia, nivel, classe, circ);
            const std::optional<qlonglong> c = inteiro(classe);
            if (const FuncaoBeneficio &f = GanchoBeneficio())
                f(b, modo, QStringLiteral("BF"), QStringLiteral("MAG_") + QString::number(inteiro(magia).value_or(0)),
                  c ? int(*c) : 5);
            return;
        }
    }

    auto acrescenta = [&](const QString &idM, const QString &u, const QString &nc, const QString &atr,
                          const QString &tp, const QString &cl, const QString &ci) {
        tabela.append({fonte, idM, u, nc, atr, tp, cl, ci, restantes(fonte, idM, u), ben});
    };

    if (!magia.isEmpty()) {
        // Checked before the class and circle are looked up, so a repeated call costs no query.
        if (existe(tabela, fonte, magia, usos, ColHabMagica::Tipo, tipo))
            return;
        SpellLevelForClass(magia, nivel, classe, circ);
        acrescenta(magia, usos, nivel, atributo, tipo, classe, circ);
        return;
    }

    const QString hsm = TagValue(QStringLiteral("<HSM>"), ben).trimmed();
    if (!hsm.isEmpty()) {
        const QString nivelPer = QString::number(PersonagemRegras().nivel);
        // With no uses given, "12[3/dia][5][x][11]-40[1/dia]" splits into two entries and an empty
        // last piece. Spell 12 sets uses "3/dia" and class 11; spell 40 finds both already set and
        // is stored with "3/dia" and class 11 too, not with its own "1/dia".
        const QStringList entradas = (hsm + '-').split(QLatin1Char('-'));
        // The last piece is what follows the final "-": not an entry.
        for (qsizetype i = 0; i + 1 < entradas.size(); ++i) {
            const QString &e = entradas[i];
            const qsizetype a = e.indexOf(QLatin1Char('['));
            const QString idM = DigitsOnly(a >= 0 ? e.left(a) : e);
            const QStringList c = colchetes(e);
            // As the data have always been read: uses from the first entry that gives
            // them, caster level only when none was known, class id from the fourth bracket.
            if (usos.isEmpty() && !c.isEmpty()) {
                usos = c[0];
                trocaPrimeiro(usos, QStringLiteral("DV/"), nivelPer + '/');
                trocaPrimeiro(usos, QStringLiteral("NIV/"), nivelPer + '/');
            }
            {
                // A missing level was replaced by the hit dice above, so the second bracket is
                // used only while that figure is still 0 or not a number.
                const std::optional<qlonglong> n = inteiro(nivel);
                if ((!n || *n == 0) && c.size() > 1)
                    nivel = c[1];
            }
            if (c.size() > 3)
                classe = c[3];
            if (idM.isEmpty())
                continue;
            if (existe(tabela, fonte, idM, usos, ColHabMagica::NivelConj, nivel))
                continue;
            // Copies, because SpellLevelForClass writes into its arguments: the class and circle
            // found for this spell must not pass to the next entry.
            QString nc = nivel, cl = classe, ci = circ;
            SpellLevelForClass(idM, nc, cl, ci);
            acrescenta(idM, usos, nc, QString(), QStringLiteral("1"), cl, ci);
        }
        return;
    }

    if (fonte.trimmed().isEmpty())
        return;
    // The source prefix names the hsm column: "TAL12" searches ID_TAL = 12. A source with none of
    // these four prefixes, such as "RAC3", or without digits has no hsm rows to read and adds
    // nothing.
    QString coluna;
    for (const char *p : {"TAL", "ITM", "MON", "MOD"}) {
        if (fonte.contains(QLatin1String(p))) {
            coluna = QStringLiteral("ID_") + QLatin1String(p);
            break;
        }
    }
    const std::optional<qlonglong> idFonte = inteiro(DigitsOnly(fonte));
    if (coluna.isEmpty() || !idFonte)
        return;
    RecordReader r(registros(QStringLiteral("Select ID_MAG,ID_CLA,QTD_DIA,ATRIBUTO,NIV_CONJ,TIPO,CIRCULO From hsm "
                                            "Where ") +
                                 coluna + QStringLiteral(" = ? Order By ID"),
                             {*idFonte}));
    const std::optional<qlonglong> nArg = inteiro(nivel);
    const QString nivelDono = ficha ? QString::number(PersonagemRegras().nivel) : QString::number(h);
    while (r.next()) {
        const QString idM = r.value(u"ID_MAG");
        const QString qtd = r.value(u"QTD_DIA");
        const QString tp = r.value(u"TIPO");
        if (existe(tabela, fonte, idM, qtd, ColHabMagica::Tipo, tp))
            continue;
        const QString nivConj = r.value(u"NIV_CONJ");
        // The row's own caster level is used only when it is neither blank nor "NIV" and the level
        // worked out above is 0 or less; otherwise the owner's level counts, or the hit dice when
        // a creature is acting.
        const QString nc = !nivConj.isEmpty() && nivConj != QLatin1String("NIV") && nArg.value_or(0) <= 0
                               ? nivConj
                               : nivelDono;
        acrescenta(idM, usosDia.isEmpty() ? qtd : usos, nc, r.value(u"ATRIBUTO"), tp, r.value(u"ID_CLA"),
                   r.value(u"CIRCULO"));
    }
}

// Runs its checks from the strictest to the loosest: same id, same name and complement, then same
// name among qualities. The last may change a stored row; the others only drop the new one.
void AddSpecialQuality(const QString &id, const QString &aq, const QString &nome, const QString &complemento,
                       const QString &beneficio, const QString &modo, const QString &teste, const QString &cd,
                       const QString &efeito, const QString &qtdDados, const QString &dado, const QString &bonusDano)
{
    Tabela *t = nullptr;
    if (modo == QLatin1String("P"))
        t = &EstadoPersonagem().qualidadesEspeciais;
    else if (modo == QLatin1String("M"))
        t = &EspeciaisCriatura().qualidadesEspeciais;
    else
        return;

    if (!id.isEmpty())
        for (const QStringList &l : *t)
            if (cel(l, ColQualidade::Id) == id)
                return;
    if (id.isEmpty() && !nome.isEmpty() && !complemento.isEmpty() && aq == QLatin1String("Q"))
        for (const QStringList &l : *t)
            if (cel(l, ColQualidade::Nome) == nome && cel(l, ColQualidade::Complemento) == complemento)
                return;
    if (nome == QStringLiteral("Resistência a LST"))
        return;

    QString tipo = aq;
    // The kind must be known before the merge below, which applies to qualities alone. Without an
    // id, the first especiais row of that name supplies it.
    if (tipo.isEmpty()) {
        const QString idBusca = id.isEmpty() ? idPorValor(QStringLiteral("especiais"), QStringLiteral("NOME"), nome) : id;
        tipo = Regras::Nome(QStringLiteral("especiais"), QStringLiteral("AQ"), idBusca);
    }

    if (tipo == QLatin1String("Q")) {
        for (QStringList &l : *t) {
            if (cel(l, ColQualidade::AQ) == QLatin1String("Q") && cel(l, ColQualidade::Nome) == nome) {
                // Only the complement is raised; the id, benefit and other cells of the first
                // entry stay. A stored "5" becomes "10" when "10" arrives, while a later "5" is
                // dropped. Two complements that are not plain numbers both compare as 0, so the
                // first stays.
                if (numeroDe(complemento) > numeroDe(cel(l, ColQualidade::Complemento))) {
                    while (l.size() <= ColQualidade::Complemento)
                        l << QString();
                    l[ColQualidade::Complemento] = complemento;
                }
                return;
            }
        }
    }

    // The cells follow the order of ColQualidade. A creature's row is cut after the benefit, which
    // leaves out the save, its difficulty, the effect and the damage dice.
    QStringList linha{id, tipo, nome, complemento, beneficio, teste, cd, efeito, qtdDados, dado, bonusDano};
    if (modo == QLatin1String("M"))
        linha = linha.mid(0, ColQualidade::ColunasCriatura);
    t->append(linha);
}

// Either the class id or its name is enough, as each is looked up from the other. The name is cut
// at its first "_" because it must match the marker in the description exactly: "Guerreiro_2"
// searches for "----Guerreiro----".
QString ClassFeatureText(const QString &idTalento, const QString &idClasse, const QString &nomeClasse)
{
    QString nome = nomeClasse;
    const qsizetype sub = nome.indexOf(QLatin1Char('_'));
    if (sub >= 0)
        nome = nome.left(sub);
    QString classe = idClasse;
    if (!temDigito(classe) && !nome.trimmed().isEmpty())
        classe = idPorValor(QStringLiteral("classe"), QStringLiteral("CLASSE"), nome);
    if (nome.trimmed().isEmpty() && temDigito(classe))
        nome = Regras::Nome(QStringLiteral("classe"), QStringLiteral("CLASSE"), classe);
    QString texto;
    if (!nome.trimmed().isEmpty())
        texto = FeatLookup(idTalento, QStringLiteral("DESCRICAO"), QString());
    const QString marca = QStringLiteral("----") + nome + QStringLiteral("----");
    const qsizetype m = nome.trimmed().isEmpty() ? -1 : texto.indexOf(marca);
    if (m >= 0) {
        const qsizetype a = texto.indexOf(QLatin1Char('{'), m + marca.size());
        QString bloco;
        // A block without its closing brace runs to the end of the text; a marker with no brace
        // after it gives an empty block, not the BENEFICIOS fallback.
        if (a >= 0) {
            const qsizetype f = texto.indexOf(QLatin1Char('}'), a + 1);
            bloco = f >= 0 ? texto.mid(a + 1, f - a - 1) : texto.mid(a + 1);
        }
        return ClassLevelFeats(bloco, classe, idTalento);
    }
    return FeatLookup(idTalento, QStringLiteral("BENEFICIOS"), QString());
}

QString ClassLevelFeats(const QString &texto, const QString &idClasse, const QString &idTalento)
{
    QString &sufixo = EstadoPersonagem().sufixoNivel;
    // Cleared before the early return, so a text without placeholders does not leave the previous
    // feature's suffix for the gatherers to pick up.
    sufixo.clear();
    static const QString CLB = QStringLiteral("CLB"), CLC = QStringLiteral("CLC"), CLD = QStringLiteral("CLD");
    if (!texto.contains(CLB) && !texto.contains(CLC) && !texto.contains(CLD))
        return texto;

    // A class missing from the summary table leaves this blank, which the query below reads as
    // level 0.
    QString nivel;
    for (const QStringList &l : PersonagemRegras().niveisClasse)
        if (cel(l, ColResumoClasse::ID) == idClasse)
            nivel = cel(l, ColResumoClasse::NV);

    QString b, d, u;
    const std::optional<qlonglong> tal = inteiro(idTalento), cla = inteiro(idClasse);
    if (tal && cla) {
        RecordReader r(registros(QStringLiteral("Select TAL_DIA,TAL_BONUS,TAL_DESC From classe_niv_tal "
                                                "Where ID_TAL = ? and ID_CLA = ? and NIVEL <= ? Order By NIVEL, ID"),
                                 {*tal, *cla, inteiro(nivel).value_or(0)}));
        // Rows come by rising level and a blank cell does not erase an earlier value. With bonus
        // "+1" at level 1 and "+2" at level 5, a level 4 character gets "+1" and a level 6 one
        // "+2".
        while (r.next()) {
            const QString vb = r.value(u"TAL_BONUS"), vd = r.value(u"TAL_DESC"), vu = r.value(u"TAL_DIA");
            if (!vb.trimmed().isEmpty())
                b = vb;
            if (!vd.trimmed().isEmpty())
                d = vd;
            if (!vu.trimmed().isEmpty())
                u = vu;
        }
    }

    QStringList itens = texto.split(QLatin1Char('|'));
    itens.removeLast(); // what follows the last "|" is no item
    for (QString item : itens) {
        // Without a ">" indexOf gives -1, so the item is kept from its first character.
        item = item.mid(item.indexOf(QLatin1Char('>')) + 1);
        removePrimeiro(item, QStringLiteral("DNA"));
        removePrimeiro(item, QStringLiteral("("));
        removePrimeiro(item, QStringLiteral(")"));
        // With a bonus or description placeholder the whole item enters the suffix, its uses
        // included; once replaced, CLD is gone and the next test does not add it again. An item
        // with CLD alone contributes just the uses, such as "(3/dia)".
        if (item.contains(CLB) || item.contains(CLC)) {
            item = trocaSemCaixa(item, CLB, b);
            item = trocaSemCaixa(item, CLC, d);
            item = trocaSemCaixa(item, CLD, u + QStringLiteral("/dia"));
            sufixo += '(' + item + ')';
        }
        if (item.contains(CLD))
            sufixo += '(' + u + QStringLiteral("/dia)");
    }
    // The returned text receives the bare uses value, "3", where the suffix says "3/dia".
    QString r = trocaSemCaixa(texto, CLB, b);
    r = trocaSemCaixa(r, CLC, d);
    return trocaSemCaixa(r, CLD, u);
}

}
