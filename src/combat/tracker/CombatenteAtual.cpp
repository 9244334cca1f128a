/*
 * Gathers what the rules need to know about the creature on one grid row into the single shared
 * CombatenteAtual(). Reinicia has to run first, because Preenche appends to lists and sums left in
 * that object. Preenche then reads the cells, the rules database and the benefits. Resistencias
 * and Armaduras come after it, since they use the modifiers, owner and records it stored. Rules
 * rows travel as tagged text from LinhasRegras, read with tagAtual for one value or linhas for
 * several records. Scores and abilities also go to the shared CriaturaRegras() and
 * EspeciaisCriatura().
 */
#include "CombatenteAtual.h"

#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "CriaturasPreparadas.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <QRegularExpression>
#include <QVariant>
#include <algorithm>

namespace C = ColunaGrade;

namespace {

int inteiroAtual(const QString &texto, int padrao)
{
    return TGradeIniciativa::Inteiro(texto, padrao);
}

QString tagAtual(const QString &texto, const char *nome)
{
    return Uteis::GetTag(texto, QLatin1String(nome));
}

QString regrasAtual(const QString &sql, const QVariantList &valores)
{
    return Selecionado::LinhasRegras(sql, valores);
}

// A whole-number id from a cell; 0 when it is none.
qint64 idAtual(const QString &texto)
{
    const auto n = Uteis::IdValido(texto.trimmed());
    return n && *n > 0 ? *n : 0;
}

QString registroPorId(const char *tabela, qint64 n)
{
    // An id below 1 stands for no creature or template, so no query is made. The table name is
    // joined into the SQL because a placeholder can stand only for a value; the callers here pass
    // literals.
    if (n < 1)
        return QString();
    return regrasAtual(QStringLiteral("SELECT * FROM ") + QLatin1String(tabela) + QStringLiteral(" WHERE ID = ?"), {n});
}

template <typename F>
void linhas(const QString &registros, F &&f)
{
    Uteis::RecordReader r(registros);
    while (r.next())
        f(r);
}

// The order is that of the atributos and modificadores arrays and of the grid columns from C::FOR
// on: index 1 is DES, 2 CON, 3 INT, 4 SAB.
const char *const kAtributos[6] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>"};

// Condition and values of the rules rows that belong to the creature or its template.
QString deMonstroOuModelo(const TCombatenteAtual &c, QVariantList &valores)
{
    // Each condition and its value are added together, so the placeholders and valores stay in the
    // same order. Creature and template both known give "ID_MON = ? OR ID_MOD = ?", and neither
    // gives an empty text, which the caller must not put after WHERE. A query that adds an AND to
    // it needs parentheses around it.
    QStringList partes;
    if (idAtual(c.idMonstro) > 0) {
        partes << QStringLiteral("ID_MON = ?");
        valores << idAtual(c.idMonstro);
    }
    if (idAtual(c.idModelo) > 0) {
        partes << QStringLiteral("ID_MOD = ?");
        valores << idAtual(c.idModelo);
    }
    return partes.join(QStringLiteral(" OR "));
}

// Turns the class cell into rows of c.classes and raises the caster levels and circles. It appends
// and takes maxima, so it counts on the values being reset beforehand.
void classes(const IGradeIniciativa &grade, int linha, TCombatenteAtual &c)
{
    QString texto = grade.Cell(C::IdCla, linha).trimmed();
    // A cell holding a bare class id is brought into the bracketed form the loop below reads, with
    // the level taken from the two characters after "DV:" in the title. Id 7 with "DV:12" becomes
    // "[7:12]", and with "DV:5)" the bracket is dropped, giving "[7:5]". Without "DV:" the level
    // stays empty.
    if (!texto.contains(QLatin1Char(']')) && inteiroAtual(texto, 0) > 0) {
        const QString titulo = grade.Cell(C::NV, linha);
        const qsizetype dv = titulo.indexOf(QLatin1String("DV:"));
        const QString nivel = dv < 0 ? QString() : Uteis::DigitsOnly(titulo.mid(dv + 3, 2));
        texto = QLatin1Char('[') + texto + QLatin1Char(':') + nivel + QLatin1Char(']');
    }
    static const QRegularExpression entrada(QStringLiteral("\\[([^:\\]]*):([^\\]]*)\\]"));
    static const QStringList bardicas = {"2", "34", "145", "156", "217", "422"};
    QStringList bardicasContadas;
    auto it = entrada.globalMatch(texto);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString idCla = m.captured(1).trimmed();
        const QString nivel = m.captured(2).trimmed();
        // Overwritten on each pass, so after the loop idClasse is the last class listed. The
        // benefit gathering and the class check in especiais() use that value.
        c.idClasse = idCla;
        const QString r = regrasAtual(QStringLiteral("SELECT CLASSE, MAG_TIPO, DV FROM classe WHERE ID = ?"), {idAtual(idCla)});
        QStringList e(ColClasseAtual::Colunas);
        e[ColClasseAtual::Id] = idCla;
        e[ColClasseAtual::Nivel] = nivel;
        const QString magia = tagAtual(r, "MAG_TIPO");
        if (magia == QLatin1String("Arcanas") || magia == QLatin1String("Divinas")) {
            // A level that is no number counts as 1 for casting, though the level column keeps the
            // text as it came.
            const int nc = inteiroAtual(nivel, 1);
            const QString circTexto = Uteis::MaxSpellCircle(idCla, QString::number(nc));
            // A circle text that is not a number counts as 0 in the maxima, while the class row
            // still keeps that text.
            const int circ = circTexto.toInt();
            // Several casting classes: each caster value is the highest of its kind.
            if (magia == QLatin1String("Arcanas")) {
                c.nivelArcano = std::max(c.nivelArcano, nc);
                c.circuloArcano = std::max(c.circuloArcano, circ);
                e[ColClasseAtual::TipoConj] = QStringLiteral("A");
            } else {
                c.nivelDivino = std::max(c.nivelDivino, nc);
                c.circuloDivino = std::max(c.circuloDivino, circ);
                e[ColClasseAtual::TipoConj] = QStringLiteral("D");
            }
            e[ColClasseAtual::NivelConj] = QString::number(nc);
            e[ColClasseAtual::Circulo] = circTexto;
        }
        e[ColClasseAtual::Nome] = tagAtual(r, "CLASSE");
        e[ColClasseAtual::DV] = QLatin1Char('d') + tagAtual(r, "DV");
        c.classes << e;
        // Levels of different classes in this list add up, but an id counts once: "[2:5][34:3]"
        // gives 8, and a second entry for class 2 would add nothing. Preenche later adds the skill
        // and Intelligence parts.
        if (bardicas.contains(idCla) && !bardicasContadas.contains(idCla)) {
            bardicasContadas << idCla;
            c.conhecimentoBardo += inteiroAtual(nivel, 0);
        }
    }
}

void dominios(const IGradeIniciativa &grade, int linha, TCombatenteAtual &c)
{
    // The commas at both ends let an id be looked up with its own commas around it, so 50 does not
    // match inside 508. New ids must keep that form.
    static const QString concedem = QStringLiteral(",508,529,1044,1049,1097,1423,1622,1627,1708,2305,2321,2347,");
    const QString valor = Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("Criaturas"),
                                          QStringLiteral("TAL_") + grade.Cell(C::ID, linha));
    for (const QString &item : c.talentos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString t = item.trimmed();
        if (t.isEmpty() || !concedem.contains(QLatin1Char(',') + t + QLatin1Char(',')))
            continue;
        // A creature's stored text can describe several talents, so TIPO is read from this
        // talent's own ID tag onward; otherwise the type of an earlier one could be taken. If the
        // tag is not there, the whole text is searched.
        const QString marca = QStringLiteral("<ID>") + t + QStringLiteral("</ID>");
        const qsizetype p = valor.indexOf(marca);
        const QString nome = tagAtual(p < 0 ? valor : valor.mid(p), "TIPO");
        const QString r = nome.isEmpty()
                              ? QString()
                              : regrasAtual(QStringLiteral("SELECT ID FROM dominio WHERE DOMINIO = ?"), {nome});
        const QString dom = QString::number(inteiroAtual(tagAtual(r, "ID"), 0));
        c.dominios = Uteis::ListInsertSorted(dom, c.dominios);
    }
}

void especiais(TCombatenteAtual &c)
{
    // Template abilities by hit dice.
    if (idAtual(c.idModelo) > 0) {
        // Both bounds are inclusive: a creature with 6 hit dice gets the rows for 4 to 8 and for 6
        // to 6, but not those for 7 to 10. The hit dice used here include the temporary ones.
        const QString r = regrasAtual(QStringLiteral("SELECT ID_HSM, QTD_DIA, AQ, QUAL_ESP, COMPLEMENTO FROM modelo_dv "
                                                "WHERE ID_MOD = ? AND DV_I <= ? AND DV_F >= ?"),
                                 {idAtual(c.idModelo), qint64(c.dadosVida), qint64(c.dadosVida)});
        // One template row can give a spell-like ability, a special quality or both, so the two
        // tests are independent.
        linhas(r, [&](const Uteis::RecordReader &l) {
            if (!l.value(u"ID_HSM").isEmpty())
                Uteis::AddSpellLikeAbility(QStringLiteral("MOD_") + c.idModelo, l.value(u"ID_HSM"), l.value(u"QTD_DIA"),
                                           QString(), QString(), QString(), QString(), QString(), QString());
            if (!l.value(u"AQ").isEmpty())
                Uteis::AddSpecialQuality(QString(), l.value(u"AQ"), l.value(u"QUAL_ESP"), l.value(u"COMPLEMENTO"),
                                         QString(), QStringLiteral("P"), QString(), QString(), QString(), QString(),
                                         QString(), QString());
        });
    }

    QVariantList valores;
    const QString cond = deMonstroOuModelo(c, valores);
    // With neither creature nor template the queries below would end in a bare WHERE, so there is
    // nothing to ask.
    if (cond.isEmpty())
        return;
    const QString hsm = regrasAtual(QStringLiteral("SELECT ID_MON, ID_MOD, ID_MAG, ID_CLA, QTD_DIA, ATRIBUTO, NIV_CONJ, "
                                              "TIPO, CIRCULO FROM hsm WHERE ") + cond,
                               valores);
    // A row that names a spell becomes a spell-like ability. A row without a spell but with a
    // class becomes a further casting class, unless it is the class left in c.idClasse, which
    // classes() has already listed. A row with neither is passed over.
    linhas(hsm, [&](const Uteis::RecordReader &l) {
        const QString mag = Uteis::DigitsOnly(l.value(u"ID_MAG"));
        const QString cla = Uteis::DigitsOnly(l.value(u"ID_CLA"));
        if (!mag.isEmpty()) {
            const QString mod = Uteis::DigitsOnly(l.value(u"ID_MOD"));
            QStringList e(ColHabMagica::Colunas);
            // The source tag tells template abilities from the creature's own: ID_MOD 12 gives
            // "MOD_12", while an empty or zero ID_MOD gives "MON_" and the creature's id.
            e[ColHabMagica::Fonte] = mod.isEmpty() || mod == QLatin1String("0")
                                         ? QStringLiteral("MON_") + l.value(u"ID_MON")
                                         : QStringLiteral("MOD_") + mod;
            e[ColHabMagica::IdMagia] = l.value(u"ID_MAG");
            e[ColHabMagica::UsosDia] = l.value(u"QTD_DIA");
            e[ColHabMagica::NivelConj] = l.value(u"NIV_CONJ");
            e[ColHabMagica::Atributo] = l.value(u"ATRIBUTO");
            e[ColHabMagica::Tipo] = l.value(u"TIPO");
            e[ColHabMagica::IdClasse] = l.value(u"ID_CLA");
            e[ColHabMagica::Circulo] = l.value(u"CIRCULO");
            EspeciaisCriatura().habilidadesMagicas << e;
        } else if (!cla.isEmpty() && cla != c.idClasse) {
            const QString nc = l.value(u"NIV_CONJ");
            const QString r = regrasAtual(QStringLiteral("SELECT CLASSE, MAG_TIPO, DV FROM classe WHERE ID = ?"), {idAtual(cla)});
            QStringList e(ColClasseAtual::Colunas);
            e[ColClasseAtual::Id] = cla;
            // The row's caster level serves as both class level and caster level. The maxima in
            // c.nivelArcano and c.nivelDivino stay as classes() left them.
            e[ColClasseAtual::Nivel] = nc;
            e[ColClasseAtual::NivelConj] = nc;
            const QString magia = tagAtual(r, "MAG_TIPO");
            if (magia == QLatin1String("Arcanas") || magia == QLatin1String("Divinas")) {
                e[ColClasseAtual::TipoConj] = magia == QLatin1String("Arcanas") ? QStringLiteral("A") : QStringLiteral("D");
                e[ColClasseAtual::Circulo] = Uteis::MaxSpellCircle(cla, nc);
            }
            e[ColClasseAtual::Nome] = tagAtual(r, "CLASSE");
            e[ColClasseAtual::DV] = QLatin1Char('d') + tagAtual(r, "DV");
            c.classes << e;
        }
    });

    // Uses the same condition and values as the hsm query, so cond and valores must not be changed
    // between the two.
    const QString esp = regrasAtual(QStringLiteral("SELECT ID, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO, "
                                              "XFOR, BENEFICIOS FROM especiais WHERE ") + cond + QStringLiteral(" ORDER BY ID"),
                               valores);
    linhas(esp, [&](const Uteis::RecordReader &l) {
        Uteis::AddSpecialQuality(l.value(u"ID"), l.value(u"AQ"), l.value(u"NOME"), l.value(u"COMPLEMENTO"),
                                 l.value(u"BENEFICIOS"), QStringLiteral("P"), l.value(u"TESTE"), l.value(u"HAB_CD"),
                                 l.value(u"EFEITO"), l.value(u"QTD_DADO"), l.value(u"DADO"), l.value(u"XFOR"));
        // Only ever raises the flag, so an immunity already found through type or talent is kept.
        if (l.value(u"NOME") == QLatin1String("Imunidade a Sucesso Decisivo"))
            c.imuneCritico = true;
    });
}

// Bonus, hardness and hit points of a worn armour or shield named in the stored record.
struct TPeca {
    QString nome;
    int bonus = 0, dureza = 0, pv = 0;
};

// Looks the piece up by name and applies its enhancement m: the bonus rises by m, hardness by 2m
// and hit points by 10m. A heavy armour with BONUS 8 and m = 2 has bonus 10, 4 more hardness and
// 60 + 20 = 80 hit points. If several items share the name, the one with the lowest ID is used.
TPeca peca(const QString &nome, const QString &textoMelhoria, bool escudo)
{
    TPeca p;
    p.nome = nome;
    const int melhoria = inteiroAtual(textoMelhoria, 0);
    const QString r = p.nome.isEmpty() ? QString()
                                       : regrasAtual(QStringLiteral("SELECT BONUS, DUR, CLASSIFICACAO, SIMILAR FROM item "
                                                               "WHERE ITEM = ? ORDER BY ID LIMIT 1"),
                                                {p.nome});
    p.bonus = inteiroAtual(tagAtual(r, "BONUS"), 0) + melhoria;
    p.dureza = inteiroAtual(tagAtual(r, "DUR"), 0) + 2 * melhoria;
    int base = 0;
    if (!escudo) {
        const QString cl = tagAtual(r, "CLASSIFICACAO");
        // The name with an accent needs QStringLiteral, because QLatin1String would read its UTF-8
        // bytes as separate characters and never match.
        base = cl == QLatin1String("Armadura Leve")    ? 30
               : cl == QStringLiteral("Armadura Média") ? 50
               : cl == QLatin1String("Armadura Pesada") ? 60
                                                        : 0;
    } else {
        const QString s = tagAtual(r, "SIMILAR");
        base = s == QLatin1String("Broquel")                                          ? 20
               : s == QLatin1String("Escudo")                                         ? 30
               : s == QLatin1String("Escudo Grande") || s == QLatin1String("Escudo de Corpo") ? 40
                                                                                      : 0;
    }
    // A kind not in the lists above has base 0 and gets no hit points at all, so an enhancement
    // alone does not give points to a piece that was not found.
    p.pv = base == 0 ? 0 : base + 10 * melhoria;
    return p;
}

}

TCombatenteAtual &CombatenteAtual()
{
    static TCombatenteAtual c;
    return c;
}

TFontesSelecao &FontesSelecao()
{
    // The first member, Baixar, starts empty, so nothing is downloaded until a function is
    // assigned to it. Preenche tests both members before calling them.
    static TFontesSelecao f{{}, [](const TFontesCriatura &c) { Uteis::SepararBenMon(c); }};
    return f;
}

namespace Selecionado {

// Runs one query on the rules database and returns its rows as tagged text. A database error is
// logged and gives an empty text, which callers treat like a search without results, so a failed
// lookup leaves default values and does not stop the selection.
QString LinhasRegras(const QString &sql, const QVariantList &valores)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        // Placeholders are numbered from 1. A QString is bound as text and any other type as a
        // 64-bit integer, so a fractional value would lose its fraction here.
        int i = 1;
        for (const QVariant &v : valores) {
            if (v.typeId() == QMetaType::QString)
                q.bind(i++, v.toString());
            else
                q.bind(i++, v.toLongLong());
        }
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("TFrmINI.GridClick: "), e);
        return QString();
    }
}

int Modificador(int valor)
{
    // A score of 0 gives neither bonus nor penalty and does not go through the usual formula.
    return valor == 0 ? 0 : Uteis::AbilityModifier(valor);
}

QString Tamanho(const QString &titulo)
{
    // Tested before the list because "Colossal" is also found inside "Colossal+". After that the
    // first size in list order that occurs in the title wins, with upper and lower case told
    // apart, and a title naming none is medium.
    if (titulo.contains(QLatin1String("Colossal+")))
        return QStringLiteral("Colossal+");
    for (const char *t : {"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Grande", "Enorme", "Imenso", "Colossal"})
        if (titulo.contains(QString::fromUtf8(t)))
            return QString::fromUtf8(t);
    return QStringLiteral("Médio");
}

// Clears what Preenche adds to: classes, domains, bardic knowledge and the shared ability lists.
// Without it the previous creature's entries would be counted for the next one. Plain values such
// as hit points are not touched here because Preenche assigns them anew.
void Reinicia()
{
    TCombatenteAtual &c = CombatenteAtual();
    c.classes.clear();
    c.dono.clear();
    c.talentos.clear();
    c.talentosCopia.clear();
    c.dominios.clear();
    c.idClasse.clear();
    c.rd.clear();
    c.conhecimentoBardo = 0;
    c.imuneCritico = false;
    c.criaturaMagias = true;
    EstadoPersonagem().qualidadesEspeciais.clear();
    EspeciaisCriatura().habilidadesMagicas.clear();
    EspeciaisCriatura().qualidadesEspeciais.clear();
    Uteis::ActivatableBenefits().clear();
    // The master's creatures act for themselves, not for an open sheet.
    Uteis::DonoAtuante().clear();
}

int Beneficio(const QString &tipo) { return Beneficio(tipo, CombatenteAtual().dono); }

int Beneficio(const QString &tipo, const QString &dono)
{
    return Uteis::SumBenefits(tipo, QStringLiteral("1"), dono, QStringLiteral("M"));
}

// Hit dice come from up to five characters after "DV:" in the title, cut at a closing bracket.
// "DV:12)" with 2 temporary dice gives 14, and a title without "DV:" counts as 1 before the
// temporary dice are added.
int DadosVida(const IGradeIniciativa &grade, int linha)
{
    const QString titulo = grade.Cell(C::NV, linha);
    const qsizetype pdv = titulo.indexOf(QLatin1String("DV:"));
    QString dv = pdv < 0 ? QString() : titulo.mid(pdv + 3, 5);
    if (dv.contains(QLatin1Char(')')))
        dv = dv.left(dv.indexOf(QLatin1Char(')')));
    // No temporary hit dice adds none.
    return inteiroAtual(Uteis::DigitsOnly(dv), 1) + inteiroAtual(grade.Cell(C::DVT, linha), 0);
}

QString Dono(const IGradeIniciativa &grade, int linha) { return ChaveCombatente(grade, linha); }

// The order of the steps matters: the records give the ids, classes() and dominios() give the
// lists that the benefit gathering takes, the gathering must precede the final scores, and
// especiais() needs the hit dice, ids and class found before it. The grid is not const because
// records that were looked up are written back to it.
void Preenche(IGradeIniciativa &grade, int linha)
{
    TCombatenteAtual &c = CombatenteAtual();
    const auto cel = [&](int coluna) { return grade.Cell(coluna, linha); };

    c.nome = cel(C::Nome);
    c.dono = Dono(grade, linha);

    const QString titulo = cel(C::NV);
    const QString pv = cel(C::PV);
    // The cell reads current/maximum: "23/40" gives 23, and a cell without a slash gives 0. The
    // maximum comes from its own column.
    c.pvAtual = pv.contains(QLatin1Char('/')) ? inteiroAtual(pv.section(QLatin1Char('/'), 0, 0), 0) : 0;
    c.pvAtualCopia = c.pvAtual;
    c.pvMax = inteiroAtual(cel(C::PVO), 1);
    c.pvTemp = inteiroAtual(cel(C::PVT), 0);
    c.dadosVida = DadosVida(grade, linha);
    c.bba = inteiroAtual(cel(C::BBA), 1);

    c.talentos = cel(C::TAL);
    c.talentosCopia = c.talentos;
    c.registroMonstro = cel(C::QrMonstro);
    // A record already kept in the cell is used as it is; the database is asked only when the cell
    // is empty.
    if (c.registroMonstro.isEmpty())
        c.registroMonstro = registroPorId("monstro", idAtual(cel(C::IdMon)));
    c.registroModelo = cel(C::QrModelo);
    if (c.registroModelo.isEmpty())
        c.registroModelo = registroPorId("modelo", idAtual(cel(C::IdMod)));

    // A user-made creature comes from the shared catalogue from id 10000 on.
    const qint64 idMon = idAtual(cel(C::IdMon));
    // The download comes last in the chain, so it runs only when the local search found nothing
    // and a download function is set. On success the record is read again from the local table.
    if (c.registroMonstro.isEmpty() && idMon >= 10000 && FontesSelecao().Baixar && FontesSelecao().Baixar(idMon))
        c.registroMonstro = registroPorId("monstro", idMon);

    // Sets the flag from the talents, replacing what was there. The type and subtype tests below,
    // and especiais() at the end, can then only turn it on.
    c.imuneCritico = Uteis::ListContains(QStringLiteral("1211"), c.talentos, true, true, true) ||
                     Uteis::ListContains(QStringLiteral("2461"), c.talentos, true, true, true);
    const QString tipo = tagAtual(c.registroMonstro, "TIPO").toLower();
    const QString subtipo = tagAtual(c.registroMonstro, "SUBTIPO").toLower();
    // The type was put in lower case to match this list, and an empty type is kept out of the
    // search.
    if (!tipo.isEmpty() && Uteis::ListContains(tipo, QStringLiteral("constructo,elemental,limo,morto-vivo,planta"), true,
                                               true, true))
        c.imuneCritico = true;
    if (!subtipo.isEmpty() && Uteis::ListContains(subtipo, QStringLiteral("enxame,paraelementa,gaki"), true, true, true))
        c.imuneCritico = true;

    // The id is taken from the record and not from the cell. With no record it becomes "0", which
    // leaves the creature out of the later rules queries; the template is handled the same way.
    c.idMonstro = tagAtual(c.registroMonstro, "ID");
    if (c.idMonstro.isEmpty())
        c.idMonstro = QStringLiteral("0");
    c.idModelo = tagAtual(c.registroModelo, "ID");
    if (c.idModelo.isEmpty())
        c.idModelo = QStringLiteral("0");
    // Keeps the record in the row, so selecting the same creature again needs no query. Only an
    // empty cell is filled.
    if (!c.registroMonstro.isEmpty() && grade.Cell(C::QrMonstro, linha).isEmpty())
        grade.SetCell(C::QrMonstro, linha, c.registroMonstro);
    if (!c.registroModelo.isEmpty() && grade.Cell(C::QrModelo, linha).isEmpty())
        grade.SetCell(C::QrModelo, linha, c.registroModelo);

    // classes() keeps the higher of old and new values, so a stronger caster selected earlier
    // would show through without this.
    c.nivelArcano = c.circuloArcano = c.nivelDivino = c.circuloDivino = 0;
    classes(grade, linha, c);
    dominios(grade, linha, c);

    c.conTemporaria = inteiroAtual(cel(C::CONTmp), 0);
    c.tamanho = Tamanho(titulo);
    c.rm = inteiroAtual(cel(C::RM), 0);
    c.rd = cel(C::RD);
    // The size in the creature's record takes precedence for the size table; the one read from the
    // title is the fallback, though c.tamanho holds the title's size in both cases.
    c.registroTamanho = Uteis::SizeRecord(tagAtual(c.registroMonstro, "TAMANHO").isEmpty()
                                              ? c.tamanho
                                              : tagAtual(c.registroMonstro, "TAMANHO"));

    // The scores without benefits first: the gathering's formulas read them.
    std::array<int, 6> base{};
    // A score cell without a number counts as 1, not 0, so it gets the modifier for 1.
    for (int i = 0; i < 6; ++i) {
        base[i] = inteiroAtual(cel(C::FOR + i), 1);
        CriaturaRegras().atributos[i] = base[i];
        CriaturaRegras().modificadores[i] = Modificador(base[i]);
    }
    CriaturaRegras().dadosVida = c.dadosVida;
    CriaturaRegras().bba = c.bba;
    // Needs the domains, talents, class id and owner already filled in. The sums made by Beneficio
    // from here on are for that same owner.
    if (FontesSelecao().SepararBenMon)
        FontesSelecao().SepararBenMon({c.dominios, c.talentos, c.idClasse, c.dono});
    // The benefits are added to the base, not to an earlier total: 16 with a benefit of 4 gives
    // 20, and the modifier is worked out anew from 20. The shared rules scores are replaced too,
    // so later formulas read the raised values.
    for (int i = 0; i < 6; ++i) {
        c.atributos[i] = base[i] + Beneficio(QLatin1String(kAtributos[i]));
        c.modificadores[i] = Modificador(c.atributos[i]);
        CriaturaRegras().atributos[i] = c.atributos[i];
        CriaturaRegras().modificadores[i] = c.modificadores[i];
    }

    // Bardic knowledge: five ranks of skill 14 add 2, and the Intelligence modifier counts.
    const QString pericias = cel(C::PRC);
    const qsizetype p14 = pericias.indexOf(QLatin1String("]14:"));
    if (p14 >= 0) {
        // Reads the ranks up to the next bracket: "]14:12]15:3" gives "12]15", cut to 12, which is
        // above 4 and adds 2. The bracket and colon in the search text keep a skill such as 114
        // from matching.
        QString g = pericias.mid(p14 + 4, 5);
        if (g.contains(QLatin1Char(']')))
            g = g.left(g.indexOf(QLatin1Char(']')));
        if (inteiroAtual(g, 0) > 4)
            c.conhecimentoBardo += 2;
    }
    // Index 3 is Intelligence with its benefits included, so a low score lowers the total.
    c.conhecimentoBardo += c.modificadores[3];

    c.origens.clear();
    // The owner key is text and the campaign id an integer, hence the cast. The origins are merged
    // into a sorted list, cleared just above because Reinicia does not clear it.
    const QString org = regrasAtual(QStringLiteral("SELECT ORG FROM benmon WHERE ID_PM = ? AND ID_CMP = ?"),
                               {c.dono, qint64(idAtual(Sessao().vID_CMP))});
    linhas(org, [&](const Uteis::RecordReader &l) { c.origens = Uteis::ListInsertSorted(l.value(u"ORG"), c.origens); });

    especiais(c);
}

// Adds the save in the cell, the ability modifier (Constitution, Dexterity and Wisdom in turn) and
// the benefits for that save. A cell of 5 with a Constitution modifier of 3 and a benefit of 2
// gives fort 10. The modifiers already contain score benefits, so Preenche has to run first.
void Resistencias(const IGradeIniciativa &grade, int linha)
{
    TCombatenteAtual &c = CombatenteAtual();
    c.fort = inteiroAtual(grade.Cell(C::Fort, linha), 0) + c.modificadores[2] + Beneficio(QStringLiteral("<FORT>"));
    c.ref = inteiroAtual(grade.Cell(C::Ref, linha), 0) + c.modificadores[1] + Beneficio(QStringLiteral("<REF>"));
    c.von = inteiroAtual(grade.Cell(C::Von, linha), 0) + c.modificadores[4] + Beneficio(QStringLiteral("<VON>"));
}

void Armaduras(const IGradeIniciativa &grade, int linha)
{
    TCombatenteAtual &c = CombatenteAtual();
    c.armadura.clear();
    c.escudo.clear();
    c.bonusArmadura = c.bonusEscudo = 0;
    // Natural armour of creature and template add up, and a missing record or tag counts as 0.
    c.armaduraNatural = inteiroAtual(tagAtual(c.registroMonstro, "CA_MATURAL"), 0) + inteiroAtual(tagAtual(c.registroModelo, "CA_MATURAL"), 0);
    // Only the row types TRP and CRI have a stored record to read. For any other type the names
    // stay empty, and peca() then returns no name and zeros, which clears the values of the
    // creature selected before.
    const QString tp = grade.Cell(C::TP, linha);
    const QString idLinha = grade.Cell(C::ID, linha);
    // The armour and shield the stored record names, each with its enhancement.
    QString ard, bard, esc, besc;
    if (tp == QLatin1String("TRP")) {
        // A member's id is its troop's section, "_" and its number: the troop is the section.
        static const QRegularExpression secao(QStringLiteral("^Tropa_\\d+"));
        // The match stops at the second underscore: "Tropa_12_3" gives the section "Tropa_12", so
        // all members of a troop share one armour and shield. An id of another form leaves the
        // names empty.
        const auto m = secao.match(idLinha);
        if (m.hasMatch()) {
            const QString registro =
                Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), m.captured(0), QStringLiteral("Monstro"));
            ard = tagAtual(registro, "ARD");
            bard = tagAtual(registro, "BARD");
            esc = tagAtual(registro, "ESC");
            besc = tagAtual(registro, "BESC");
        }
    } else if (tp == QLatin1String("CRI")) {
        // A prepared creature, read as the bestiary wrote it.
        const Bestiario::TCriaturaPreparada p = Bestiario::LeMON(Uteis::MemIniOp(
            Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("Criaturas"), QStringLiteral("MON_") + idLinha));
        ard = p.ard;
        bard = p.bard;
        esc = p.esc;
        besc = p.besc;
    }
    // Both pieces go through the same function; the last argument chooses whether base hit points
    // come from the armour class or from the shield kind.
    const TPeca a = peca(ard, bard, false);
    const TPeca e = peca(esc, besc, true);
    c.armadura = a.nome;
    c.bonusArmadura = a.bonus;
    c.durezaArmadura = a.dureza;
    c.pvArmadura = a.pv;
    c.escudo = e.nome;
    c.bonusEscudo = e.bonus;
    c.durezaEscudo = e.dureza;
    c.pvEscudo = e.pv;
}

}
