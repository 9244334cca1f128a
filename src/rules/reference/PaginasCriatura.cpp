/*
 * Builds the pages of creature templates and of races. Both read the columns of the main record
 * through the context, write line by line with Uteis::BuildPage, and share the movement text, the
 * ability table and the list of special attacks and qualities. A template is worded as changes to
 * a creature, so most of its lines appear only when their column is filled. A race is worded as a
 * full set of statistics and draws on two ids: its own for languages and measures, and the ID_MON
 * of its record for the image and the specials.
 */
#include "PaginasCriatura.h"

#include "AberturaDescricao.h"
#include "Pagina.h"
#include "TextosRegras.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

const QString kDadosCriatura = QStringLiteral("dados");

bool VazioCriatura(const QString &s) { return s.trimmed().isEmpty(); }
// True for a digit anywhere in the text, a looser test than IdInteiro, which decides later whether
// the whole text is an id.
bool TemDigito(const QString &s) { return s.contains(QRegularExpression(QStringLiteral("[0-9]"))); }

void CampoCriatura(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, valor);
}

// The rows of dados.especiais kept under a template or a creature id.
TEspeciais EspeciaisDe(const char *coluna, std::optional<qint64> id)
{
    // Without an id no query runs, and both texts come back empty.
    if (!id)
        return {};
    // The condition is built from a column name fixed in the code, "ID_MOD" or "ID_MON", and a
    // number.
    return ListaEspeciais(Fonte().SelectRows(
        kDadosCriatura, QStringLiteral("especiais"),
        QStringLiteral("AQ,NOME,TIPO,DADO,QTD_DADO,XFOR,TESTE,HAB_CD,EFEITO,COMPLEMENTO"),
        QLatin1String(coluna) + QStringLiteral(" = ") + QString::number(*id), QStringLiteral("99")));
}

// Either line is dropped when its text is blank, so whatever has to appear among the qualities
// must be added to them before this call.
void LinhasEspeciais(const TEspeciais &e)
{
    if (!VazioCriatura(e.ataques))
        CampoCriatura(QStringLiteral("Ataques Especiais: "), e.ataques);
    if (!VazioCriatura(e.qualidades))
        CampoCriatura(QStringLiteral("Qualidades Especiais: "), e.qualidades);
}

// Joins the kinds of movement with ", " in a fixed order: land, swimming, climbing, flying. With
// terraSempre the land speed is included even when its column is blank, as the race page asks; the
// template page passes false and lists only the speeds it has.
QString Deslocamento(const TContextoPagina &c, bool terraSempre)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    QStringList partes;
    if (terraSempre || !VazioCriatura(col("DESL_TERRA")))
        partes << Uteis::MovementText(col("DESL_TERRA"), QStringLiteral("T"));
    if (!VazioCriatura(col("DESL_NADO")))
        partes << Uteis::MovementText(col("DESL_NADO"), QStringLiteral("N"));
    if (!VazioCriatura(col("DESL_ESCALA")))
        partes << Uteis::MovementText(col("DESL_ESCALA"), QStringLiteral("L"));
    // Flight has no fixed letter: the code given to MovementText comes from the TIPO_VOO column of
    // the record.
    if (!VazioCriatura(col("DESL_VOO")))
        partes << Uteis::MovementText(col("DESL_VOO"), col("TIPO_VOO").trimmed());
    return partes.join(QStringLiteral(", "));
}

// One ability score as the pages read and word it: mod is the column that can mark the score as
// null, valor the column with the change, and nulo and mudanca the text written in each case. The
// texts are UTF-8, hence the fromUtf8 where they are used.
struct TAtributo {
    const char *mod;
    const char *valor;
    const char *nulo;
    const char *mudanca;
};
// The order is the print order, and Charisma must stay last: its wordings end in a full stop while
// the others end in ", ", and both pages rely on this when they finish the sentence.
const TAtributo kAtributos[] = {
    {"FOR_MOD", "FORCA", " Força Nula, ", " de Força, "},
    {"DES_MOD", "DESTREZA", " Destreza Nula, ", " de Destreza, "},
    {"CON_MOD", "CONSTITUICAO", " Constituição Nula, ", " de Constituição, "},
    {"INT_MOD", "INTELIGENCIA", " Inteligência Nula, ", " de Inteligência, "},
    {"SAB_MOD", "SABEDORIA", " Sabedoria Nula, ", " de Sabedoria, "},
    {"CAR_MOD", "CARISMA", " Carisma Nula.", " de Carisma."},
};

// Writes a template in the wording of change ("Mudam para", "Muda para", "+"). The specials are
// loaded under the template's own id, and damage reduction is merged into them before they are
// printed.
void PaginaModelo(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Uteis::BuildPage(QStringLiteral("Centro"), QString(), QStringLiteral("Modelo de Criatura"));
    Blocos::Imagem(c, QStringLiteral("modelo"));
    Blocos::LinhaFonte(c);

    const QString tipo = col("TIPO");
    if (!VazioCriatura(col("SUBTIPO"))) {
        QString sub = col("SUBTIPO");
        // The subtype may contain the marker "<TIPO>", six characters long, standing for the new
        // type. With a type of "Planar", "ex-<TIPO>" becomes "ex-Planar". Only the first marker is
        // replaced.
        const qsizetype p = sub.indexOf(QLatin1String("<TIPO>"));
        if (p >= 0)
            sub.replace(p, 6, tipo);
        Uteis::BuildPage(QStringLiteral("LinhaSimples"), QStringLiteral("Tipo e Subtipos Mudam para ") + tipo
                                                             + QStringLiteral(" [") + col("TAMANHO")
                                                             + QStringLiteral(", ") + sub + QLatin1Char(']'));
    } else if (!VazioCriatura(tipo)) {
        Uteis::BuildPage(QStringLiteral("LinhaSimples"),
                         QStringLiteral("Tipo Muda para ") + tipo + QStringLiteral(" [") + col("TAMANHO") + QLatin1Char(']'));
    }

    // With a DV of "D8" and a QTD_DV of "2" the line reads "Mudam para D8 e somam 2". When only DV
    // is filled the second half is left out, and when both are blank there is no line.
    if (!VazioCriatura(col("QTD_DV")))
        CampoCriatura(QStringLiteral("Dados de Vida: "),
              QStringLiteral("Mudam para ") + col("DV") + QStringLiteral(" e somam ") + col("QTD_DV"));
    else if (!VazioCriatura(col("DV")))
        CampoCriatura(QStringLiteral("Dados de Vida: "), QStringLiteral("Mudam para ") + col("DV"));

    QString atributos;
    for (const TAtributo &a : kAtributos) {
        // An "N" in the modifier column wins over any value: the score is reported as null and its
        // change is not printed.
        if (col(a.mod).trimmed() == QLatin1String("N"))
            atributos += QString::fromUtf8(a.nulo);
        else if (!VazioCriatura(col(a.valor)))
            atributos += col(a.valor) + QString::fromUtf8(a.mudanca);
    }
    if (!VazioCriatura(atributos)) {
        // A list that stops before Charisma ends in ", ", which is swapped for a full stop: a
        // FORCA of "+4" alone gives "+4 de Força, " and then "+4 de Força.". A list that reaches
        // Charisma already has its stop and is left alone.
        if (atributos.endsWith(QLatin1String(", ")))
            atributos = atributos.chopped(2) + QLatin1Char('.');
        CampoCriatura(QStringLiteral("Atributos: "), atributos);
    }

    QString testes;
    for (const auto &[coluna, nome] : {std::pair{"FORTITUDE", "Fortitude"}, std::pair{"REFLEXOS", "Reflexos"},
                                       std::pair{"VONTADE", "Vontade"}}) {
        const QString v = col(coluna);
        // The column holds either a progression or a plain bonus: 12 reads as good, 6 as poor, and
        // any other filled value is shown as a number, so "2" under FORTITUDE gives "Fortitude +2,
        // ".
        if (v == QLatin1String("12"))
            testes += QLatin1String(nome) + QStringLiteral(" Bom, ");
        else if (v == QLatin1String("6"))
            testes += QLatin1String(nome) + QStringLiteral(" Ruim, ");
        else if (!v.isEmpty())
            testes += QLatin1String(nome) + QStringLiteral(" +") + v + QStringLiteral(", ");
    }
    if (!testes.isEmpty())
        CampoCriatura(QStringLiteral("Testes de Resistência: "), testes);

    CampoCriatura(QStringLiteral("Deslocamento: "), Deslocamento(c, false));

    if (!VazioCriatura(col("CA_MATURAL")))
        CampoCriatura(QStringLiteral("CA Natural: "), QStringLiteral("+") + col("CA_MATURAL"));
    // The column acts only as a flag: its content is not printed, and the line always names the
    // Charisma modifier.
    if (!VazioCriatura(col("CA_DEFLEXAO")))
        CampoCriatura(QStringLiteral("CA de Deflexão: "), QStringLiteral("Sim (Mod. Carisma)"));
    // CA_OUT supplies the kind of bonus for the label and CA_BON the amount, so "Sorte" and "2"
    // give "CA de Sorte: " with "+2".
    if (!VazioCriatura(col("CA_OUT")))
        CampoCriatura(QStringLiteral("CA de ") + col("CA_OUT") + QStringLiteral(": "), QStringLiteral("+") + col("CA_BON"));

    TEspeciais e = EspeciaisDe("ID_MOD", c.id);
    // Goes in front of the qualities from the rows, with the same trailing ", ", so a template
    // with damage reduction and no special rows still gets its qualities line.
    if (!VazioCriatura(col("RD")))
        e.qualidades.prepend(QStringLiteral("RD ") + col("RD") + QLatin1Char('(') + col("RD_TIPO") + QStringLiteral("), "));
    LinhasEspeciais(e);

    if (!VazioCriatura(col("AMBIENTE")))
        CampoCriatura(QStringLiteral("Ambiente: "), col("AMBIENTE"));
    if (!VazioCriatura(col("CLIMA")))
        CampoCriatura(QStringLiteral("Clima: "), col("CLIMA"));
    if (!VazioCriatura(col("ORGANIZACAO")))
        CampoCriatura(QStringLiteral("Organização: "), col("ORGANIZACAO"));
    if (!VazioCriatura(col("ND")))
        CampoCriatura(QStringLiteral("Nível de Desafio: "), QStringLiteral("+") + col("ND"));
    // One filled alignment column is enough for the line to appear, and all three are then joined
    // as they stand.
    if (!VazioCriatura(col("TENDENCIA1")) || !VazioCriatura(col("TENDENCIA2")))
        CampoCriatura(QStringLiteral("Tendência: "), QStringLiteral("Muda para ") + col("TENDENCIAF") + QLatin1Char(' ')
                                                + col("TENDENCIA1") + QStringLiteral(" e ") + col("TENDENCIA2"));
    if (!VazioCriatura(col("AJUSTENIVEL")))
        CampoCriatura(QStringLiteral("Ajuste de Nível: "), QStringLiteral("+") + col("AJUSTENIVEL"));

    Blocos::Descricao(c);
}

// Name of a class from an id kept as text; a text that is not a whole number gives an empty name
// without a lookup.
QString NomeClasse(const QString &id)
{
    const auto n = IdInteiro(id);
    return n ? Fonte().LookupName(kDadosCriatura, QStringLiteral("classe"), QStringLiteral("CLASSE"), QString::number(*n))
             : QString();
}

// Describes the hit dice a race brings with it, then the weapons, armour and shields it can use.
// PaginaRaca calls it only for a race with a positive ID_CLA.
void NiveisRaciais(const TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    // The codes are compared as exact text: "10" and "15" pick the first two wordings, and any
    // other value, blank included, falls to the last one.
    const QString bba = col("BBA") == QLatin1String("10")   ? QStringLiteral("de mago (metade dos DV)")
                        : col("BBA") == QLatin1String("15") ? QStringLiteral("de Clérigo (2/3 dos DV)")
                                                            : QStringLiteral("de Guerreiro (igual ao DV)");
    // Here 12 marks a good save and every other value a poor one; unlike on the template page, no
    // number is shown.
    const auto bom = [&](const char *n) { return col(n) == QLatin1String("12"); };
    const QString testes = (bom("FORT") ? QStringLiteral("Fort Bom, ") : QStringLiteral("Fort Rum, "))
                           + (bom("REFL") ? QStringLiteral("Ref Bom, ") : QStringLiteral("Ref Rum, "))
                           + (bom("VONT") ? QStringLiteral("Von Bom.") : QStringLiteral("Von Rum."));
    // QTD_DV is used twice, as the number of levels and as the count in front of the die: "4" with
    // a DV of "D8" reads "4 níveis de ..." and then "4D8".
    CampoCriatura(QStringLiteral("Dado de Vida Racial: "),
          QStringLiteral("Um ") + c.nome + QStringLiteral(" começa com ") + col("QTD_DV") + QStringLiteral(" níveis de ")
              + col("TIPO") + QStringLiteral(", que fornecem ") + col("QTD_DV") + col("DV")
              + QStringLiteral(" Dados de Vida, bônus base de ataque ") + bba + QStringLiteral("e bônus base")
              + QStringLiteral(" para os testes de resistência ") + testes);
    CampoCriatura(QStringLiteral("Perícias por Nível: "), col("PRC_NIV"));

    bool algum = false;
    for (const char *n : {"ARM_SIM", "ARM_COM", "ARM_LEV", "ARM_MED", "ARM_PES", "ESCUDOS"})
        algum = algum || !VazioCriatura(col(n));
    // With all six columns blank the function stops here, so the page has no empty "Sabe usar:"
    // line.
    if (!algum)
        return;
    // The sentence grows in groups: the noun is added once if any column of its group is filled,
    // then one adjective per filled column. ARM_SIM and ARM_LEV together give " armas simples,
    // armaduras leves,".
    QString usa;
    if (!VazioCriatura(col("ARM_SIM")) || !VazioCriatura(col("ARM_COM")))
        usa += QStringLiteral(" armas");
    if (!VazioCriatura(col("ARM_SIM")))
        usa += QStringLiteral(" simples,");
    if (!VazioCriatura(col("ARM_COM")))
        usa += QStringLiteral(" comuns,");
    if (!VazioCriatura(col("ARM_LEV")) || !VazioCriatura(col("ARM_MED")) || !VazioCriatura(col("ARM_PES")))
        usa += QStringLiteral(" armaduras");
    if (!VazioCriatura(col("ARM_LEV")))
        usa += QStringLiteral(" leves,");
    if (!VazioCriatura(col("ARM_MED")))
        usa += QStringLiteral(" medias,");
    if (!VazioCriatura(col("ARM_PES")))
        usa += QStringLiteral(" Pesadas,");
    // The catalogue writes the shield column in any case, as the class page reads it.
    const QString escudos = col("ESCUDOS").trimmed().toLower();
    // "tod" and "tos" both mean every shield, tower shields included, and "sim" means shields in
    // general. Any other value adds no shield wording.
    if (escudos == QLatin1String("tod") || escudos == QLatin1String("tos"))
        usa += QStringLiteral(" e todos os escudos(incluindo de corpo).");
    else if (escudos == QLatin1String("sim"))
        usa += QStringLiteral(" e escudos.");
    CampoCriatura(QStringLiteral("Sabe usar:"), usa);
}

// Writes a race as a creature with its full statistics. Several lines, such as movement, space and
// reach, habitat and alignment, are printed even when their columns are blank.
void PaginaRaca(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    // Kept as an optional because it guards two things: without a valid creature id the page has
    // no image and its special rows are not queried.
    const std::optional<qint64> idMon = IdInteiro(col("ID_MON"));
    Blocos::Titulo(c);
    QString tipo = col("TIPO") + QStringLiteral(" [") + col("TAMANHO");
    if (!VazioCriatura(col("SUBTIPO")))
        tipo += QStringLiteral(", ") + col("SUBTIPO");
    Uteis::BuildPage(QStringLiteral("Centro"), QString(), tipo + QLatin1Char(']'));
    if (idMon)
        Blocos::Imagem(c, QStringLiteral("monstro"), *idMon);
    Blocos::LinhaFonte(c);

    QString atributos;
    for (const TAtributo &a : kAtributos)
        if (!VazioCriatura(col(a.valor)))
            atributos += col(a.valor) + QString::fromUtf8(a.mudanca).replace(QLatin1Char('.'), QStringLiteral(", "));
    if (!VazioCriatura(atributos))
        CampoCriatura(QStringLiteral("Atributos: "), atributos.chopped(2) + QLatin1Char('.'));

    CampoCriatura(QStringLiteral("Deslocamento: "), Deslocamento(c, true));
    if (!VazioCriatura(col("CA_MATURAL")))
        CampoCriatura(QStringLiteral("CA Natural: "), QStringLiteral("+") + col("CA_MATURAL"));
    CampoCriatura(QStringLiteral("Espaço/Alcance: "), col("ESPACO") + QLatin1Char('/') + col("ALCANCE"));

    TEspeciais e = EspeciaisDe("ID_MON", idMon);
    // Both resistances are prepended, so the one handled last comes first: damage reduction, then
    // spell resistance, then the qualities from the rows.
    if (!VazioCriatura(col("RM")))
        e.qualidades.prepend(QStringLiteral("RM ") + col("RM") + QStringLiteral(", "));
    if (!VazioCriatura(col("RD")))
        e.qualidades.prepend(QStringLiteral("RD ") + col("RD") + QLatin1Char('(') + col("RD_TIPO") + QStringLiteral("), "));
    LinhasEspeciais(e);

    // The label depends on the column being filled and the name on it being a whole number, so a
    // filled but malformed id prints the label with no name.
    if (const auto pln = IdInteiro(col("ID_PLN")); !VazioCriatura(col("ID_PLN")))
        CampoCriatura(QStringLiteral("Plano Natal: "),
              pln ? Fonte().LookupName(kDadosCriatura, QStringLiteral("planos"), QStringLiteral("PLANO"), QString::number(*pln))
                  : QString());
    CampoCriatura(QStringLiteral("Ambiente: "), col("AMBIENTE"));
    CampoCriatura(QStringLiteral("Clima: "), col("CLIMA"));
    CampoCriatura(QStringLiteral("Organização: "), col("ORGANIZACAO"));
    if (!VazioCriatura(col("ND")))
        CampoCriatura(QStringLiteral("Nível de Desafio: "), col("ND"));
    CampoCriatura(QStringLiteral("Tendência: "),
          col("TENDENCIAF") + QLatin1Char(' ') + col("TENDENCIA1") + QStringLiteral(" e ") + col("TENDENCIA2"));
    if (!VazioCriatura(col("AJUSTENIVEL")))
        CampoCriatura(QStringLiteral("Ajuste de Nível: "), col("AJUSTENIVEL"));

    // A missing or malformed ID_CLA counts as 0, and then the race gets no racial hit dice
    // section.
    if (IdInteiro(col("ID_CLA")).value_or(0) > 0)
        NiveisRaciais(c);

    const QString fav1 = col("ID_CLAFAV1"), fav2 = col("ID_CLAFAV2"), favF = col("ID_CLAFAVF");
    // A column without any digit names no class and is skipped with its connecting words. With a
    // first class and one for females the text reads "Guerreiro e fêmeas Mago".
    if (TemDigito(fav1) || TemDigito(fav2) || TemDigito(favF)) {
        QString fav;
        if (TemDigito(fav1))
            fav += NomeClasse(fav1);
        if (TemDigito(fav2))
            fav += QStringLiteral(" ou ") + NomeClasse(fav2);
        if (TemDigito(favF))
            fav += QStringLiteral(" e fêmeas ") + NomeClasse(favF);
        CampoCriatura(QStringLiteral("Classe Favorecida: "), fav);
    }

    QString raciais, adicionais;
    if (c.id)
        ParaCadaLinha(Fonte().SelectRows(kDadosCriatura, QStringLiteral("raca_idm"), QStringLiteral("ID_IDM,TIPO"),
                                         QStringLiteral("ID_RAC = ") + QString::number(*c.id), QStringLiteral("99")),
                      true, [&](const Uteis::RecordReader &r) {
                          const QString tipoIdm = r.value(u"TIPO").trimmed();
                          // TIPO chooses the list a language joins: 1 the racial ones, 2 the
                          // additional ones. Other types leave the pointer null and the row is
                          // skipped, as is a row whose language id is not a whole number.
                          QString *destino = tipoIdm == QLatin1String("1")   ? &raciais
                                             : tipoIdm == QLatin1String("2") ? &adicionais
                                                                            : nullptr;
                          const auto idm = IdInteiro(r.value(u"ID_IDM"));
                          if (destino && idm)
                              *destino += Fonte().LookupName(kDadosCriatura, QStringLiteral("idiomas"), QStringLiteral("IDIOMA"),
                                                             QString::number(*idm))
                                          + QStringLiteral(", ");
                      });
    CampoCriatura(QStringLiteral("Idiomas Raciais:"), raciais);
    CampoCriatura(QStringLiteral("Idiomas Adicionais:"), adicionais);

    // The measures and ages come from a query of their own on the raca table, so f reads that
    // answer while col still reads the page's record.
    const QString fisico =
        c.id ? Fonte().SelectRows(kDadosCriatura, QStringLiteral("raca"),
                                  QStringLiteral("ALTURA,ALTURAF,PESO,PESOF,ADULTO,MADURO,VELHO,VENERAVEL"),
                                  QStringLiteral("ID = ") + QString::number(*c.id), QStringLiteral("1"))
             : QString();
    const auto f = [&](const char *n) { return Uteis::GetTag(fisico, QLatin1String(n)); };
    CampoCriatura(QStringLiteral("Altura:"), QStringLiteral("de ") + f("ALTURA") + QStringLiteral(" a ") + f("ALTURAF"));
    CampoCriatura(QStringLiteral("Peso:"), QStringLiteral("de ") + f("PESO") + QStringLiteral(" a ") + f("PESOF"));
    CampoCriatura(QStringLiteral("Idade:"), QStringLiteral("Adulto: ") + f("ADULTO") + QStringLiteral(" Maduro ") + f("MADURO")
                                        + QStringLiteral(" Velho: ") + f("VELHO") + QStringLiteral(" Venerável ")
                                        + f("VENERAVEL"));

    Blocos::Descricao(c);
}

}

// Appends one entry per row to one of two texts. The row's columns decide whether a parenthesis is
// opened, and separador remembers how the entry must close it. An attack "Sopro" with 2 and "d6"
// gives "Sopro (2d6), "; with a test of "Reflexos", based on "Con", for "metade", it gives "Sopro
// (2d6 Reflexos CD Baseado em Con metade), ".
TEspeciais ListaEspeciais(const QString &linhas)
{
    TEspeciais e;
    ParaCadaLinha(linhas, true, [&](const Uteis::RecordReader &r) {
        const QString aq = r.value(u"AQ").trimmed();
        const bool ataque = aq == QLatin1String("A");
        // Rows marked neither "A" nor "Q" are dropped.
        if (!ataque && aq != QLatin1String("Q"))
            return;
        const auto v = [&](const char16_t *n) { return r.value(n); };
        // A reference to the chosen text, so that the rest of the row is written by the same code
        // for attacks and qualities.
        QString &t = ataque ? e.ataques : e.qualidades;
        QString separador = QStringLiteral(", ");
        t += v(u"NOME");
        if (!VazioCriatura(v(u"TIPO")))
            t += QLatin1Char('(') + v(u"TIPO") + QStringLiteral(") ");
        // Remembered beyond this block, because the test below must know whether the dice have
        // already opened the parenthesis.
        const bool dado = !VazioCriatura(v(u"DADO"));
        if (dado) {
            if (ataque) {
                separador = QStringLiteral("), ");
                t += QStringLiteral(" (") + v(u"QTD_DADO") + v(u"DADO");
            } else {
                separador = QStringLiteral(")");
                t += QLatin1Char('(') + v(u"QTD_DADO") + v(u"DADO");
            }
            // The Strength multiplier is read only for entries with dice, as it adds to their
            // damage: "1.5" prints "+(Mod. For x 1.5) ".
            if (!VazioCriatura(v(u"XFOR")))
                t += QStringLiteral("+(Mod. For x ") + v(u"XFOR") + QStringLiteral(") ");
        }
        if (!VazioCriatura(v(u"TESTE"))) {
            separador = QStringLiteral("), ");
            // Without dice nothing has opened the parenthesis the separator closes.
            t += (dado ? QStringLiteral(" ") : QStringLiteral(" (")) + v(u"TESTE") + QStringLiteral(" CD Baseado em ")
                 + v(u"HAB_CD") + QLatin1Char(' ') + v(u"EFEITO");
        }
        if (!VazioCriatura(v(u"COMPLEMENTO")))
            t += QLatin1Char(' ') + v(u"COMPLEMENTO");
        // Added last, so a complement falls inside the parenthesis when dice or a test opened one.
        t += separador;
    });
    return e;
}

void RegistrarPaginasCriatura(QHash<int, TConstrutorPagina> &paginas)
{
    paginas.insert(Modelos, PaginaModelo);
    paginas.insert(Racas, PaginaRaca);
}

}
