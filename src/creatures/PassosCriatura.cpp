/*
 * Fills the feat, spell-like and special-ability parts of a TEstadoCriatura from database rows.
 * Each step binds its ids through LinhasPassos and appends rows of text cells to the state.
 * Talentos sets the slot count vagas and clears the feat table, so it has to run before the
 * template and class steps that add to both. TalentosEscolhidos comes last: it lays the master's
 * choices over the finished table and stores the final count. Amounts written as formulas go
 * through ValorFormula, and benefit texts are handed to Uteis::Beneficio_.
 */
#include "PassosCriatura.h"

#include "Beneficio.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "Formulas.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "RegrasCriatura.h"
#include "TabelasRegras.h"
#include "Texto.h"
#include "Trace.h"

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <optional>

namespace Criaturas {

namespace {

// Ids read from rows reach a statement only as whole numbers.
std::optional<qlonglong> IdPassos(const QString &t)
{
    // A blank, fractional or oversized text fails the conversion, so callers can tell an
    // unreadable id from a real 0.
    bool ok = false;
    const qlonglong n = t.trimmed().toLongLong(&ok);
    return ok ? std::optional<qlonglong>(n) : std::nullopt;
}

int InteiroPassos(const QString &t, int padrao = 0)
{
    return NumeroCriatura(t, padrao);
}

// The number made of every digit of a text, 0 when none.
int DigitosPassos(const QString &t)
{
    const QString d = Uteis::DigitsOnly(t);
    // Cut to nine digits because ten can exceed an int, and toInt would then answer 0.
    return d.isEmpty() ? 0 : d.left(9).toInt();
}

// Rows of a rules statement with one bound whole number per mark.
QVector<TRegistroCriatura> LinhasPassos(const QString &sql, const QList<qlonglong> &valores)
{
    QVariantList v;
    for (qlonglong n : valores)
        v << n;
    return LinhasCriatura(sql, v);
}

// Cells follow the order of ColTalentoCriatura. The state decides in TalentosEscolhidos whether
// the slot is open to the master: a text containing "SIM" is, while "NAO" and "CLA" are fixed.
QStringList LinhaTalento(const QString &id, const QString &nome, const QString &detalhe, const QString &estado)
{
    return {id, nome, detalhe, estado};
}

QString NomeTalento(const QString &id)
{
    return Uteis::FeatLookup(id.trimmed(), QStringLiteral("TALENTO"), QString());
}

// Every row of a table four cells wide, and the table at least this long.
void AjustaTabelaTalentos(QVector<QStringList> &t, int linhas)
{
    // Rows and cells are added but not removed, so row numbers stay valid and callers may index up
    // to linhas - 1.
    if (t.size() < linhas)
        t.resize(linhas);
    for (QStringList &l : t)
        while (l.size() < ColTalentoCriatura::Colunas)
            l << QString();
}

// AddSpecialQuality keeps its de-duplication on the creature's own table, not on the table
// the tracker fills for its acting creature; the new row keeps all eleven cells.
void AcrescentaEspecial(TEstadoCriatura &e, const QStringList &linha)
{
    Tabela &t = EspeciaisCriatura().qualidadesEspeciais;
    Tabela antes;
    // The shared table's rows are parked in antes and the creature's rows take their place until
    // the last swap. Leaving early between the two swaps would leave the creature's rows in the
    // shared table.
    antes.swap(t);
    for (const QStringList &l : e.especiais)
        t.append(l);
    const qsizetype n = t.size();
    Uteis::AddSpecialQuality(linha.value(0), linha.value(1), linha.value(2), linha.value(3), linha.value(4),
                             QStringLiteral("M"), linha.value(5), linha.value(6), linha.value(7), linha.value(8),
                             linha.value(9), linha.value(10));
    // The size tells whether the row was taken: a duplicate adds nothing, and then no existing row
    // may be touched.
    if (t.size() > n) {
        QStringList &nova = t.last();
        while (nova.size() < ColQualidade::Colunas)
            nova << QString();
        // These cells are copied straight from linha. A shorter row, such as the five cells
        // LinhaModeloDv sends, yields blanks here because value() is safe past the end.
        for (int c = ColQualidade::Resistencia; c < ColQualidade::Colunas; ++c)
            nova[c] = linha.value(c);
    }
    e.especiais = QVector<QStringList>(t.begin(), t.end());
    t.swap(antes);
}

// The comparison is exact, accents and capitals included, so a variant spelling in the data is not
// counted as regeneration.
bool Regenera(const QString &nome)
{
    return nome == QStringLiteral("Cura Acelerada") || nome == QStringLiteral("Regeneração");
}

}

// The column name becomes part of the statement's text, since a mark can stand only for a value;
// pass a literal from the code, not text from a row. Nothing is cleared first, so a second run
// over the same state lists the rows twice.
void AcrescentaMagicas(TEstadoCriatura &e, const QString &coluna, const QString &id, const QString &origem,
                       bool comCirculo)
{
    const std::optional<qlonglong> n = IdPassos(id);
    if (!n)
        return;
    for (const TRegistroCriatura &l :
         LinhasPassos(QStringLiteral("SELECT * FROM hsm WHERE ") + coluna + QStringLiteral(" = ? ORDER BY ID"), {*n})) {
        // A row whose ID_MAG holds no digit names no spell and is left out.
        if (Uteis::DigitsOnly(l.value(QStringLiteral("ID_MAG"))).isEmpty())
            continue;
        // LinhaModeloDv appends rows in this same cell order, so a change here has to be made
        // there too.
        QStringList linha{origem, l.value(QStringLiteral("ID_MAG")), l.value(QStringLiteral("QTD_DIA")),
                          l.value(QStringLiteral("NIV_CONJ")), l.value(QStringLiteral("ATRIBUTO")),
                          l.value(QStringLiteral("TIPO")), l.value(QStringLiteral("ID_CLA"))};
        if (comCirculo)
            linha << l.value(QStringLiteral("CIRCULO"));
        e.magicas.append(linha);
    }
}

// The bonus takes the place of the first "$", or goes to the end when there is none. With uses "3"
// and bonus "+4", "Fúria $" becomes "Fúria +4 3/dia", while "Fúria" becomes "Fúria 3/dia +4".
QString DetalheClasse(const QString &descricao, const QString &usosDia, const QString &bonus)
{
    QString d = descricao;
    if (!usosDia.isEmpty())
        d = d + (d.isEmpty() ? QString() : QStringLiteral(" ")) + usosDia + QStringLiteral("/dia");
    if (!bonus.isEmpty()) {
        const qsizetype p = d.indexOf(QLatin1Char('$'));
        if (p >= 0)
            d.replace(p, 1, bonus);
        else if (!d.isEmpty())
            d += QLatin1Char(' ') + bonus;
        else
            d = bonus;
    }
    return d;
}

// Especiais finds the difficulty again by searching this text for "CD " and reading up to the next
// blank, so the wording of the labels matters to it as well.
QString TextoTeste(const QString &teste, const QString &habilidade, const QString &efeito, int dadosVida,
                   const std::array<int, 6> &modificadores)
{
    const QString t = teste.trimmed().toUpper();
    QString rotulo;
    // "FOR" in the save column means Fortitude, although in the ability column the same letters
    // mean Strength.
    if (t == QLatin1String("FORT") || t == QLatin1String("FOR"))
        rotulo = QStringLiteral("(Fortitude CD ");
    else if (t == QLatin1String("REF"))
        rotulo = QStringLiteral("(Reflexos CD ");
    else if (t == QLatin1String("VON"))
        rotulo = QStringLiteral("(Vontade CD ");
    else
        return QString();
    // The order has to match modificadores, because the position found here is used as its index.
    static const QStringList habilidades{QStringLiteral("FOR"), QStringLiteral("DES"), QStringLiteral("CON"),
                                         QStringLiteral("INT"), QStringLiteral("SAB"), QStringLiteral("CAR")};
    // With 7 dice and a modifier of 2 the difficulty is 10 + 3 + 2 = 15. A text that is no
    // ability, such as "18", is taken as the difficulty itself.
    const qsizetype h = habilidades.indexOf(habilidade.trimmed().toUpper());
    // Half the hit dice without its fraction, as the game's difficulty rule has it.
    const QString cd = h >= 0 ? QString::number(10 + dadosVida / 2 + modificadores[h]) : habilidade.trimmed();
    return rotulo + cd + (efeito.trimmed().isEmpty() ? QString() : QLatin1Char(' ') + efeito.trimmed()) + QLatin1Char(')');
}

// Returns the dice and strength part alone; Especiais puts "Dano: " in front. A blank xfor means
// strength does not count at all, while one that is not a number counts as 1.
QString TextoDano(const QString &qtdDado, const QString &dado, const QString &xfor, int modForca, int idClasse)
{
    QString t = QString::number(ValorFormula(qtdDado, idClasse)) + dado.trimmed();
    if (xfor.trimmed().isEmpty())
        return t;
    bool ok = false;
    double m = QString(xfor.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        m = 1;
    // Truncation goes toward zero on both sides: strength 3 at "1,5" gives 4.5 and adds "+4",
    // strength -1 gives -1.5 and adds "-1". A negative number brings its own sign, so only the
    // plus is written by hand.
    const int p = int(std::trunc(modForca * m));
    if (p > 0)
        t += QLatin1Char('+') + QString::number(p);
    else if (p < 0)
        t += QString::number(p);
    return t;
}

// Raising "5/magia e 10/prata" by "10" of "/magia" gives "10/magia e 10/prata". With a blank rd
// nothing is added, but the list still comes back with its separators made uniform.
QString JuntaReducaoDano(const QString &atual, const QString &rd, const QString &tipo)
{
    // The benefit interpreter joins its amounts with commas: one list either way.
    static const QRegularExpression separador(QStringLiteral("\\s+e\\s+|\\s*,\\s*"));
    QStringList partes = atual.split(separador, Qt::SkipEmptyParts);
    const QString novo = rd.trimmed() + tipo.trimmed();
    if (!rd.trimmed().isEmpty()) {
        // One amount per type: the part of the same type is raised, another type is joined.
        bool achou = false;
        for (QString &parte : partes) {
            const qsizetype barra = parte.indexOf(QLatin1Char('/'));
            // The part is compared from its slash onward, so tipo must bring its own slash to
            // match.
            if (barra >= 0 && parte.mid(barra).trimmed() == tipo.trimmed()) {
                achou = true;
                // An equal or lower amount leaves the part as it was; the higher one wins and
                // amounts are not summed.
                if (DigitosPassos(parte.left(barra)) < InteiroPassos(rd))
                    parte = novo;
            }
        }
        if (!achou)
            partes << novo;
    }
    partes.removeDuplicates();
    return partes.join(QStringLiteral(" e "));
}

int ValorFormula(const QString &formula, int idClasse)
{
    // A blank formula is an ordinary empty cell: it gives 0 without a trace line, unlike an
    // unreadable one.
    if (formula.trimmed().isEmpty())
        return 0;
    // Shared creatures carry other users' texts: only arithmetic over the creature's values
    // is evaluated.
    static const QRegularExpression funcoes(QStringLiteral("\\b(min|max)\\("), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression aritmetica(QStringLiteral("^[0-9\\s+\\-*/().,;]+$"));
    // The first reading only produces the text to be checked. The names min and max are dropped
    // before the check, so "max(2;3)" is tested as "(2;3)" and passes, while other letters left
    // over make it fail.
    const QString substituida = QString(Uteis::ValorVariavel(formula, 12, idClasse, 0)).replace(funcoes, QStringLiteral("("));
    // The formula is evaluated only after the check passes; otherwise v stays empty, fails the
    // conversion below and ends in the trace line.
    const QString v = aritmetica.match(substituida).hasMatch() ? Uteis::ValorVariavel(formula, 2, idClasse, 0) : QString();
    bool ok = false;
    const double d = QString(v.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (ok && std::isfinite(d))
        return int(d);
    Uteis::AppendError(QStringLiteral("TFrmMonstros.MontaMON - fórmula ilegível: ") + formula);
    return 0;
}

// Step 10: the slots and the catalogue's feats of the creature.
void TPassosCriatura::Talentos(TEstadoCriatura &e, int &vagas)
{
    // For id 1 the rows are open choices, shown as "Escolha", and the base is two slots instead of
    // one.
    const bool escolha = e.id.trimmed() == QLatin1String("1");
    vagas = escolha ? 2 : 1;
    // Levels and dice are divided separately, so their remainders do not add up: 4 levels and 7
    // dice give 1 + 1 + 2 = 4 slots, not 1 + 11 / 3. The count is set before the id is checked, so
    // an unreadable id still leaves a valid vagas.
    vagas += NiveisContados() / 3;
    vagas += CriaturaRegras().dadosVida / 3;
    e.talentos.clear();
    e.listaTalentos.clear();
    const std::optional<qlonglong> id = IdPassos(e.id);
    if (!id)
        return;
    for (const TRegistroCriatura &l :
         LinhasPassos(QStringLiteral("SELECT ID_TAL, TIPO, ID_MOD FROM monstro_tal WHERE ID_MON = ? ORDER BY ID"), {*id})) {
        const QString idTal = l.value(QStringLiteral("ID_TAL"));
        const QString tipo = l.value(QStringLiteral("TIPO"));
        if (escolha) {
            e.talentos.append(LinhaTalento(idTal, QStringLiteral("Escolha"), tipo, QStringLiteral("SIM")));
        } else if (tipo.trimmed() == QLatin1String("<A>")) {
            e.talentos.append(LinhaTalento(idTal, NomeTalento(idTal), tipo, QStringLiteral("NAO")));
            // An "<A>" feat is fixed and brings its own slot, so it does not use up one of those
            // counted above.
            ++vagas;
        } else {
            e.talentos.append(LinhaTalento(idTal, NomeTalento(idTal), tipo, QStringLiteral("SIM")));
        }
    }
}

// Step 11: the creature's own spell-like abilities.
void TPassosCriatura::HabilidadesMagicas(TEstadoCriatura &e)
{
    AcrescentaMagicas(e, QStringLiteral("ID_MON"), e.id, QStringLiteral("Raça"));
}

void TPassosCriatura::TalentosModelo(TEstadoCriatura &e, const QString &idModelo, int &vagas)
{
    // Template feats go after the rows already in the table and are fixed, each with a slot of its
    // own. VagasModelos later recognises template rows by their position, so rows must not be
    // reordered in between.
    const std::optional<qlonglong> id = IdPassos(idModelo);
    if (!id)
        return;
    for (const TRegistroCriatura &l :
         LinhasPassos(QStringLiteral("SELECT ID_TAL, TIPO FROM monstro_tal WHERE ID_MOD = ? ORDER BY ID"), {*id})) {
        const QString idTal = l.value(QStringLiteral("ID_TAL"));
        e.talentos.append(LinhaTalento(idTal, NomeTalento(idTal), l.value(QStringLiteral("TIPO")), QStringLiteral("NAO")));
        ++vagas;
    }
}

int TPassosCriatura::NiveisContados() const
{
    // Without a pane or a chosen level no class level counts; a chosen level whose text is not a
    // number counts as 1.
    return m_painel && m_painel->NivelIndice() >= 0 ? InteiroPassos(m_painel->Nivel(), 1) : 0;
}

void TPassosCriatura::VagasModelos(TEstadoCriatura &e, int dvAntes, int dvDepois, bool semClasse, bool semMente,
                                   QSet<int> &linhasModelo, int &vagas)
{
    if (semMente) {
        // A mindless creature gains no feats of its own: it loses the creature's and keeps
        // what the templates gave (a zombie's Toughness).
        QVector<QStringList> ficam;
        QSet<int> linhas;
        for (int i = 0; i < e.talentos.size(); ++i)
            if (linhasModelo.contains(i)) {
                // The kept rows move up, so their positions are numbered anew: template rows 2 and
                // 3 become 0 and 1, and vagas becomes 2.
                linhas.insert(int(ficam.size()));
                ficam.append(e.talentos[i]);
            }
        e.talentos = ficam;
        linhasModelo = linhas;
        vagas = int(ficam.size());
        return;
    }
    // One slot for every three racial dice and every three class levels, as the creature
    // stands after its templates (a zombie's doubled dice, no class levels).
    const int niveis = NiveisContados();
    // vagas already holds a share for dice and levels, so only the difference is added. Going from
    // 4 to 8 dice while losing 5 class levels gives (2 + 0) - (1 + 1) = 0; keeping the levels
    // gives 1.
    vagas += (dvDepois / 3 + (semClasse ? 0 : niveis) / 3) - (dvAntes / 3 + niveis / 3);
}

void TPassosCriatura::MagicasModelo(TEstadoCriatura &e, const QString &idModelo)
{
    AcrescentaMagicas(e, QStringLiteral("ID_MOD"), idModelo, QStringLiteral("MOD_") + idModelo.trimmed());
}

// A template's row for the creature's hit dice: resistance, reduction, an ability, a quality.
void TPassosCriatura::LinhaModeloDv(TEstadoCriatura &e, const TRegistroCriatura &l)
{
    const auto v = [&](const char *col) { return l.value(QString::fromLatin1(col)); };
    const std::optional<qlonglong> idModelo = IdPassos(v("ID_MOD"));
    const QString origem = QStringLiteral("MOD_") + (idModelo ? QString::number(*idModelo) : QString());
    // The highest value stands, and a blank formula counts as 0, so it cannot lower the one
    // already there.
    e.rm = std::max(e.rm, ValorFormula(v("RM"), InteiroPassos(e.idClasse)));
    // Copied before the benefit runs, because the final text is joined from this copy. Whatever
    // the calls in between write to the field is replaced, which keeps one amount per type.
    const QString rd = e.rd();
    if (!v("RD").trimmed().isEmpty())
        Uteis::Beneficio_(QStringLiteral("<BF>|<RD>") + v("RD") + v("RD_TIPO") + QLatin1Char('|'), QStringLiteral("M"),
                          QStringLiteral("BF"), origem, 0);
    if (!v("ID_HSM").trimmed().isEmpty())
        e.magicas.append({origem, v("ID_HSM"), v("QTD_DIA"), QString(), QString(), QStringLiteral("1"), QString()});
    if (!v("AQ").trimmed().isEmpty())
        AcrescentaEspecial(e, {QString(), v("AQ"), v("QUAL_ESP"), v("COMPLEMENTO"), QString()});
    e.rd() = JuntaReducaoDano(rd, v("RD"), v("RD_TIPO"));
    if (Regenera(v("NOME")))
        e.regeneracao = std::max(e.regeneracao, DigitosPassos(v("COMPLEMENTO")));
}

// Step 17: special attacks and qualities of the creature and its templates.
void TPassosCriatura::Especiais(TEstadoCriatura &e)
{
    const std::optional<qlonglong> id = IdPassos(e.id);
    QString sql = QStringLiteral("SELECT * FROM especiais WHERE ID_MON = ?");
    // An unreadable id still binds a value, -1, so the first mark is filled and the templates'
    // rows can be read.
    QList<qlonglong> valores{id.value_or(-1)};
    for (const QString &m : {e.idModelo1, e.idModelo2})
        if (const std::optional<qlonglong> n = IdPassos(m)) {
            // The mark and its value are added together; the number and order of both must stay
            // equal.
            sql += QStringLiteral(" or ID_MOD = ?");
            valores << *n;
        }
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    const int idClasse = InteiroPassos(e.idClasse);
    for (const TRegistroCriatura &l : LinhasPassos(sql + QStringLiteral(" ORDER BY ID"), valores)) {
        const auto v = [&](const char *col) { return l.value(QString::fromLatin1(col)); };
        QString texto = v("COMPLEMENTO");
        // Read before the save and damage are joined to the text, because DigitosPassos runs all
        // digits together: a 5 followed by "CD 15" would be read as 515.
        if (Regenera(v("NOME")))
            e.regeneracao = std::max(e.regeneracao, DigitosPassos(texto));
        const QString teste = TextoTeste(v("TESTE"), v("HAB_CD"), v("EFEITO"), e.dvRaciais + e.niveisClasse, mod);
        if (!teste.isEmpty())
            texto += (texto.isEmpty() ? QString() : QStringLiteral(" ")) + teste;
        if (!v("QTD_DADO").trimmed().isEmpty())
            texto += (texto.isEmpty() ? QStringLiteral("Dano: ") : QStringLiteral(" Dano: ")) +
                     TextoDano(v("QTD_DADO"), v("DADO"), v("XFOR"), mod[0], idClasse);
        // TextoTeste accepts both spellings of Fortitude; the cell keeps just "FORT".
        QString save = v("TESTE").trimmed().toUpper();
        if (save == QLatin1String("FOR"))
            save = QStringLiteral("FORT");
        // "(Fortitude CD 15 Anula)" gives "15". Without an effect the bracket follows the number
        // directly, so it is removed too.
        const qsizetype cd = teste.indexOf(QStringLiteral("CD "));
        const QString dificuldade = cd >= 0 ? teste.mid(cd + 3).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'))
                                            : QString();
        // The eleven cells go in the order AcrescentaEspecial passes them on. A blank die count
        // stays blank here, since ValorFormula would turn it into 0.
        AcrescentaEspecial(e, {v("ID"), v("AQ"), v("NOME"), texto, v("BENEFICIOS"), save, dificuldade, v("EFEITO"),
                               v("QTD_DADO").trimmed().isEmpty() ? QString() : QString::number(ValorFormula(v("QTD_DADO"), idClasse)),
                               v("DADO"), v("XFOR")});
    }
}

// Step 21: the class features up to the creature's class levels.
void TPassosCriatura::TalentosClasse(TEstadoCriatura &e, int &vagas)
{
    const std::optional<qlonglong> id = IdPassos(e.idClasse);
    if (!id)
        return;
    for (const TRegistroCriatura &l :
         LinhasPassos(QStringLiteral("SELECT ID_TAL, TAL_DIA, TAL_DESC, TAL_BONUS FROM classe_niv_tal "
                                     "WHERE ID_CLA = ? and NIVEL <= ? ORDER BY NIVEL, ID"),
                      {*id, qlonglong(e.niveisClasse)})) {
        const QString idTal = l.value(QStringLiteral("ID_TAL"));
        const QString nome = NomeTalento(idTal);
        const QString detalhe =
            DetalheClasse(l.value(QStringLiteral("TAL_DESC")), l.value(QStringLiteral("TAL_DIA")), l.value(QStringLiteral("TAL_BONUS")));
        // A feature whose name contains "Adicio" becomes an open choice: its state "CLASIM"
        // contains "SIM", whereas "CLA" keeps the feature fixed. Either way the row adds its own
        // slot.
        if (nome.contains(QStringLiteral("Adicio")))
            e.talentos.append(LinhaTalento(idTal, QStringLiteral("Escolha"), detalhe, QStringLiteral("CLASIM")));
        else
            e.talentos.append(LinhaTalento(idTal, nome, detalhe, QStringLiteral("CLA")));
        ++vagas;
    }
}

// Step 23: the master's choices in the open slots, their benefits, the feat id list.
void TPassosCriatura::TalentosEscolhidos(TEstadoCriatura &e, int vagas)
{
    if (m_painel)
        m_painel->PreencheVagasTalento(vagas);
    // Both tables get at least vagas rows, which the indexing below relies on: 4 slots give 70
    // rows, 71 slots give 72.
    const int linhas = std::max({vagas < kLinhasTalento + 1 ? kLinhasTalento : vagas + 1, int(e.talentos.size()),
                                 int(e.talentosEscolhidos.size())});
    AjustaTabelaTalentos(e.talentos, linhas);
    AjustaTabelaTalentos(e.talentosEscolhidos, linhas);
    for (int i = 0; i < vagas; ++i) {
        // A choice belongs to the feat row with the same index, so the two tables must stay
        // aligned.
        const QStringList &escolhido = e.talentosEscolhidos.at(i);
        const std::optional<qlonglong> idEscolhido = IdPassos(escolhido.value(ColTalentoCriatura::Id));
        if (!idEscolhido || *idEscolhido < 1)
            continue;
        QStringList &linha = e.talentos[i];
        const QString estado = linha.value(ColTalentoCriatura::Estado);
        // A blank state is a slot beyond the rows filled by the earlier steps, and is open as
        // well.
        if (!estado.contains(QStringLiteral("SIM")) && !estado.isEmpty())
            continue;   // a fixed feat or class feature keeps its slot
        const QString idTexto = QString::number(*idEscolhido);
        if (idTexto != linha.value(ColTalentoCriatura::Id).trimmed()) {
            linha[ColTalentoCriatura::Id] = idTexto;
            linha[ColTalentoCriatura::Nome] = escolhido.value(ColTalentoCriatura::Nome);
            linha[ColTalentoCriatura::Detalhe] = escolhido.value(ColTalentoCriatura::Detalhe);
        }
        // The choice's detail also replaces that of a feat already in the slot, even with a blank.
        if (escolhido.value(ColTalentoCriatura::Detalhe) != linha.value(ColTalentoCriatura::Detalhe))
            linha[ColTalentoCriatura::Detalhe] = escolhido.value(ColTalentoCriatura::Detalhe);
        // Reached only for slots with an accepted choice; benefits of fixed feats are not applied
        // in this loop.
        const QString beneficios = Uteis::FeatLookup(idTexto, QStringLiteral("BENEFICIOS"), QString());
        if (beneficios.contains(QStringLiteral("BF")))
            Uteis::Beneficio_(beneficios, QStringLiteral("M"), QStringLiteral("BF"), QStringLiteral("TAL_") + idTexto, 0);
    }
    QString lista;
    // Built from the slots in use after the choices are in place. Rows beyond vagas stay in the
    // table but do not enter the list.
    for (int i = 0; i < vagas && i < e.talentos.size(); ++i) {
        const std::optional<qlonglong> n = IdPassos(e.talentos.at(i).value(ColTalentoCriatura::Id));
        if (n && *n >= 1)
            lista = Uteis::ListInsertSorted(QString::number(*n), lista);
    }
    e.listaTalentos = lista;
    e.vagasTalento = vagas;
}

}
