#include "PaginasCriatura.h"

#include "AberturaDescricao.h"
#include "Pagina.h"
#include "TextosRegras.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

const QString kDados = QStringLiteral("dados");

bool Vazio(const QString &s) { return s.trimmed().isEmpty(); }
bool TemDigito(const QString &s) { return s.contains(QRegularExpression(QStringLiteral("[0-9]"))); }

void Campo(const QString &rotulo, const QString &valor)
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, valor);
}

// The rows of dados.especiais kept under a template or a creature id.
TEspeciais EspeciaisDe(const char *coluna, std::optional<qint64> id)
{
    if (!id)
        return {};
    return ListaEspeciais(Fonte().SelectRows(
        kDados, QStringLiteral("especiais"),
        QStringLiteral("AQ,NOME,TIPO,DADO,QTD_DADO,XFOR,TESTE,HAB_CD,EFEITO,COMPLEMENTO"),
        QLatin1String(coluna) + QStringLiteral(" = ") + QString::number(*id), QStringLiteral("99")));
}

void LinhasEspeciais(const TEspeciais &e)
{
    if (!Vazio(e.ataques))
        Campo(QStringLiteral("Ataques Especiais: "), e.ataques);
    if (!Vazio(e.qualidades))
        Campo(QStringLiteral("Qualidades Especiais: "), e.qualidades);
}

QString Deslocamento(const TContextoPagina &c, bool terraSempre)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    QStringList partes;
    if (terraSempre || !Vazio(col("DESL_TERRA")))
        partes << Uteis::MovementText(col("DESL_TERRA"), QStringLiteral("T"));
    if (!Vazio(col("DESL_NADO")))
        partes << Uteis::MovementText(col("DESL_NADO"), QStringLiteral("N"));
    if (!Vazio(col("DESL_ESCALA")))
        partes << Uteis::MovementText(col("DESL_ESCALA"), QStringLiteral("L"));
    if (!Vazio(col("DESL_VOO")))
        partes << Uteis::MovementText(col("DESL_VOO"), col("TIPO_VOO").trimmed());
    return partes.join(QStringLiteral(", "));
}

struct TAtributo {
    const char *mod;
    const char *valor;
    const char *nulo;
    const char *mudanca;
};
const TAtributo kAtributos[] = {
    {"FOR_MOD", "FORCA", " Força Nula, ", " de Força, "},
    {"DES_MOD", "DESTREZA", " Destreza Nula, ", " de Destreza, "},
    {"CON_MOD", "CONSTITUICAO", " Constituição Nula, ", " de Constituição, "},
    {"INT_MOD", "INTELIGENCIA", " Inteligência Nula, ", " de Inteligência, "},
    {"SAB_MOD", "SABEDORIA", " Sabedoria Nula, ", " de Sabedoria, "},
    {"CAR_MOD", "CARISMA", " Carisma Nula.", " de Carisma."},
};

void PaginaModelo(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    Blocos::Titulo(c);
    Uteis::BuildPage(QStringLiteral("Centro"), QString(), QStringLiteral("Modelo de Criatura"));
    Blocos::Imagem(c, QStringLiteral("modelo"));
    Blocos::LinhaFonte(c);

    const QString tipo = col("TIPO");
    if (!Vazio(col("SUBTIPO"))) {
        QString sub = col("SUBTIPO");
        const qsizetype p = sub.indexOf(QLatin1String("<TIPO>"));
        if (p >= 0)
            sub.replace(p, 6, tipo);
        Uteis::BuildPage(QStringLiteral("LinhaSimples"), QStringLiteral("Tipo e Subtipos Mudam para ") + tipo
                                                             + QStringLiteral(" [") + col("TAMANHO")
                                                             + QStringLiteral(", ") + sub + QLatin1Char(']'));
    } else if (!Vazio(tipo)) {
        Uteis::BuildPage(QStringLiteral("LinhaSimples"),
                         QStringLiteral("Tipo Muda para ") + tipo + QStringLiteral(" [") + col("TAMANHO") + QLatin1Char(']'));
    }

    if (!Vazio(col("QTD_DV")))
        Campo(QStringLiteral("Dados de Vida: "),
              QStringLiteral("Mudam para ") + col("DV") + QStringLiteral(" e somam ") + col("QTD_DV"));
    else if (!Vazio(col("DV")))
        Campo(QStringLiteral("Dados de Vida: "), QStringLiteral("Mudam para ") + col("DV"));

    QString atributos;
    for (const TAtributo &a : kAtributos) {
        if (col(a.mod).trimmed() == QLatin1String("N"))
            atributos += QString::fromUtf8(a.nulo);
        else if (!Vazio(col(a.valor)))
            atributos += col(a.valor) + QString::fromUtf8(a.mudanca);
    }
    if (!Vazio(atributos)) {
        if (atributos.endsWith(QLatin1String(", ")))
            atributos = atributos.chopped(2) + QLatin1Char('.');
        Campo(QStringLiteral("Atributos: "), atributos);
    }

    QString testes;
    for (const auto &[coluna, nome] : {std::pair{"FORTITUDE", "Fortitude"}, std::pair{"REFLEXOS", "Reflexos"},
                                       std::pair{"VONTADE", "Vontade"}}) {
        const QString v = col(coluna);
        if (v == QLatin1String("12"))
            testes += QLatin1String(nome) + QStringLiteral(" Bom, ");
        else if (v == QLatin1String("6"))
            testes += QLatin1String(nome) + QStringLiteral(" Ruim, ");
        else if (!v.isEmpty())
            testes += QLatin1String(nome) + QStringLiteral(" +") + v + QStringLiteral(", ");
    }
    if (!testes.isEmpty())
        Campo(QStringLiteral("Testes de Resistência: "), testes);

    Campo(QStringLiteral("Deslocamento: "), Deslocamento(c, false));

    if (!Vazio(col("CA_MATURAL")))
        Campo(QStringLiteral("CA Natural: "), QStringLiteral("+") + col("CA_MATURAL"));
    if (!Vazio(col("CA_DEFLEXAO")))
        Campo(QStringLiteral("CA de Deflexão: "), QStringLiteral("Sim (Mod. Carisma)"));
    if (!Vazio(col("CA_OUT")))
        Campo(QStringLiteral("CA de ") + col("CA_OUT") + QStringLiteral(": "), QStringLiteral("+") + col("CA_BON"));

    TEspeciais e = EspeciaisDe("ID_MOD", c.id);
    if (!Vazio(col("RD")))
        e.qualidades.prepend(QStringLiteral("RD ") + col("RD") + QLatin1Char('(') + col("RD_TIPO") + QStringLiteral("), "));
    LinhasEspeciais(e);

    if (!Vazio(col("AMBIENTE")))
        Campo(QStringLiteral("Ambiente: "), col("AMBIENTE"));
    if (!Vazio(col("CLIMA")))
        Campo(QStringLiteral("Clima: "), col("CLIMA"));
    if (!Vazio(col("ORGANIZACAO")))
        Campo(QStringLiteral("Organização: "), col("ORGANIZACAO"));
    if (!Vazio(col("ND")))
        Campo(QStringLiteral("Nível de Desafio: "), QStringLiteral("+") + col("ND"));
    if (!Vazio(col("TENDENCIA1")) || !Vazio(col("TENDENCIA2")))
        Campo(QStringLiteral("Tendência: "), QStringLiteral("Muda para ") + col("TENDENCIAF") + QLatin1Char(' ')
                                                + col("TENDENCIA1") + QStringLiteral(" e ") + col("TENDENCIA2"));
    if (!Vazio(col("AJUSTENIVEL")))
        Campo(QStringLiteral("Ajuste de Nível: "), QStringLiteral("+") + col("AJUSTENIVEL"));

    Blocos::Descricao(c);
}

QString NomeClasse(const QString &id)
{
    const auto n = IdInteiro(id);
    return n ? Fonte().LookupName(kDados, QStringLiteral("classe"), QStringLiteral("CLASSE"), QString::number(*n))
             : QString();
}

void NiveisRaciais(const TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    const QString bba = col("BBA") == QLatin1String("10")   ? QStringLiteral("de mago (metade dos DV)")
                        : col("BBA") == QLatin1String("15") ? QStringLiteral("de Clérigo (2/3 dos DV)")
                                                            : QStringLiteral("de Guerreiro (igual ao DV)");
    const auto bom = [&](const char *n) { return col(n) == QLatin1String("12"); };
    const QString testes = (bom("FORT") ? QStringLiteral("Fort Bom, ") : QStringLiteral("Fort Rum, "))
                           + (bom("REFL") ? QStringLiteral("Ref Bom, ") : QStringLiteral("Ref Rum, "))
                           + (bom("VONT") ? QStringLiteral("Von Bom.") : QStringLiteral("Von Rum."));
    Campo(QStringLiteral("Dado de Vida Racial: "),
          QStringLiteral("Um ") + c.nome + QStringLiteral(" começa com ") + col("QTD_DV") + QStringLiteral(" níveis de ")
              + col("TIPO") + QStringLiteral(", que fornecem ") + col("QTD_DV") + col("DV")
              + QStringLiteral(" Dados de Vida, bônus base de ataque ") + bba + QStringLiteral("e bônus base")
              + QStringLiteral(" para os testes de resistência ") + testes);
    Campo(QStringLiteral("Perícias por Nível: "), col("PRC_NIV"));

    bool algum = false;
    for (const char *n : {"ARM_SIM", "ARM_COM", "ARM_LEV", "ARM_MED", "ARM_PES", "ESCUDOS"})
        algum = algum || !Vazio(col(n));
    if (!algum)
        return;
    QString usa;
    if (!Vazio(col("ARM_SIM")) || !Vazio(col("ARM_COM")))
        usa += QStringLiteral(" armas");
    if (!Vazio(col("ARM_SIM")))
        usa += QStringLiteral(" simples,");
    if (!Vazio(col("ARM_COM")))
        usa += QStringLiteral(" comuns,");
    if (!Vazio(col("ARM_LEV")) || !Vazio(col("ARM_MED")) || !Vazio(col("ARM_PES")))
        usa += QStringLiteral(" armaduras");
    if (!Vazio(col("ARM_LEV")))
        usa += QStringLiteral(" leves,");
    if (!Vazio(col("ARM_MED")))
        usa += QStringLiteral(" medias,");
    if (!Vazio(col("ARM_PES")))
        usa += QStringLiteral(" Pesadas,");
    // The catalogue writes the shield column in any case, as the class page reads it.
    const QString escudos = col("ESCUDOS").trimmed().toLower();
    if (escudos == QLatin1String("tod") || escudos == QLatin1String("tos"))
        usa += QStringLiteral(" e todos os escudos(incluindo de corpo).");
    else if (escudos == QLatin1String("sim"))
        usa += QStringLiteral(" e escudos.");
    Campo(QStringLiteral("Sabe usar:"), usa);
}

void PaginaRaca(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    const std::optional<qint64> idMon = IdInteiro(col("ID_MON"));
    Blocos::Titulo(c);
    QString tipo = col("TIPO") + QStringLiteral(" [") + col("TAMANHO");
    if (!Vazio(col("SUBTIPO")))
        tipo += QStringLiteral(", ") + col("SUBTIPO");
    Uteis::BuildPage(QStringLiteral("Centro"), QString(), tipo + QLatin1Char(']'));
    if (idMon)
        Blocos::Imagem(c, QStringLiteral("monstro"), *idMon);
    Blocos::LinhaFonte(c);

    QString atributos;
    for (const TAtributo &a : kAtributos)
        if (!Vazio(col(a.valor)))
            atributos += col(a.valor) + QString::fromUtf8(a.mudanca).replace(QLatin1Char('.'), QStringLiteral(", "));
    if (!Vazio(atributos))
        Campo(QStringLiteral("Atributos: "), atributos.chopped(2) + QLatin1Char('.'));

    Campo(QStringLiteral("Deslocamento: "), Deslocamento(c, true));
    if (!Vazio(col("CA_MATURAL")))
        Campo(QStringLiteral("CA Natural: "), QStringLiteral("+") + col("CA_MATURAL"));
    Campo(QStringLiteral("Espaço/Alcance: "), col("ESPACO") + QLatin1Char('/') + col("ALCANCE"));

    TEspeciais e = EspeciaisDe("ID_MON", idMon);
    if (!Vazio(col("RM")))
        e.qualidades.prepend(QStringLiteral("RM ") + col("RM") + QStringLiteral(", "));
    if (!Vazio(col("RD")))
        e.qualidades.prepend(QStringLiteral("RD ") + col("RD") + QLatin1Char('(') + col("RD_TIPO") + QStringLiteral("), "));
    LinhasEspeciais(e);

    if (const auto pln = IdInteiro(col("ID_PLN")); !Vazio(col("ID_PLN")))
        Campo(QStringLiteral("Plano Natal: "),
              pln ? Fonte().LookupName(kDados, QStringLiteral("planos"), QStringLiteral("PLANO"), QString::number(*pln))
                  : QString());
    Campo(QStringLiteral("Ambiente: "), col("AMBIENTE"));
    Campo(QStringLiteral("Clima: "), col("CLIMA"));
    Campo(QStringLiteral("Organização: "), col("ORGANIZACAO"));
    if (!Vazio(col("ND")))
        Campo(QStringLiteral("Nível de Desafio: "), col("ND"));
    Campo(QStringLiteral("Tendência: "),
          col("TENDENCIAF") + QLatin1Char(' ') + col("TENDENCIA1") + QStringLiteral(" e ") + col("TENDENCIA2"));
    if (!Vazio(col("AJUSTENIVEL")))
        Campo(QStringLiteral("Ajuste de Nível: "), col("AJUSTENIVEL"));

    if (IdInteiro(col("ID_CLA")).value_or(0) > 0)
        NiveisRaciais(c);

    const QString fav1 = col("ID_CLAFAV1"), fav2 = col("ID_CLAFAV2"), favF = col("ID_CLAFAVF");
    if (TemDigito(fav1) || TemDigito(fav2) || TemDigito(favF)) {
        QString fav;
        if (TemDigito(fav1))
            fav += NomeClasse(fav1);
        if (TemDigito(fav2))
            fav += QStringLiteral(" ou ") + NomeClasse(fav2);
        if (TemDigito(favF))
            fav += QStringLiteral(" e fêmeas ") + NomeClasse(favF);
        Campo(QStringLiteral("Classe Favorecida: "), fav);
    }

    QString raciais, adicionais;
    if (c.id)
        ParaCadaLinha(Fonte().SelectRows(kDados, QStringLiteral("raca_idm"), QStringLiteral("ID_IDM,TIPO"),
                                         QStringLiteral("ID_RAC = ") + QString::number(*c.id), QStringLiteral("99")),
                      true, [&](const Uteis::RecordReader &r) {
                          const QString tipoIdm = r.value(u"TIPO").trimmed();
                          QString *destino = tipoIdm == QLatin1String("1")   ? &raciais
                                             : tipoIdm == QLatin1String("2") ? &adicionais
                                                                            : nullptr;
                          const auto idm = IdInteiro(r.value(u"ID_IDM"));
                          if (destino && idm)
                              *destino += Fonte().LookupName(kDados, QStringLiteral("idiomas"), QStringLiteral("IDIOMA"),
                                                             QString::number(*idm))
                                          + QStringLiteral(", ");
                      });
    Campo(QStringLiteral("Idiomas Raciais:"), raciais);
    Campo(QStringLiteral("Idiomas Adicionais:"), adicionais);

    const QString fisico =
        c.id ? Fonte().SelectRows(kDados, QStringLiteral("raca"),
                                  QStringLiteral("ALTURA,ALTURAF,PESO,PESOF,ADULTO,MADURO,VELHO,VENERAVEL"),
                                  QStringLiteral("ID = ") + QString::number(*c.id), QStringLiteral("1"))
             : QString();
    const auto f = [&](const char *n) { return Uteis::GetTag(fisico, QLatin1String(n)); };
    Campo(QStringLiteral("Altura:"), QStringLiteral("de ") + f("ALTURA") + QStringLiteral(" a ") + f("ALTURAF"));
    Campo(QStringLiteral("Peso:"), QStringLiteral("de ") + f("PESO") + QStringLiteral(" a ") + f("PESOF"));
    Campo(QStringLiteral("Idade:"), QStringLiteral("Adulto: ") + f("ADULTO") + QStringLiteral(" Maduro ") + f("MADURO")
                                        + QStringLiteral(" Velho: ") + f("VELHO") + QStringLiteral(" Venerável ")
                                        + f("VENERAVEL"));

    Blocos::Descricao(c);
}

}

TEspeciais ListaEspeciais(const QString &linhas)
{
    TEspeciais e;
    ParaCadaLinha(linhas, true, [&](const Uteis::RecordReader &r) {
        const QString aq = r.value(u"AQ").trimmed();
        const bool ataque = aq == QLatin1String("A");
        if (!ataque && aq != QLatin1String("Q"))
            return;
        const auto v = [&](const char16_t *n) { return r.value(n); };
        QString &t = ataque ? e.ataques : e.qualidades;
        QString separador = QStringLiteral(", ");
        t += v(u"NOME");
        if (!Vazio(v(u"TIPO")))
            t += QLatin1Char('(') + v(u"TIPO") + QStringLiteral(") ");
        const bool dado = !Vazio(v(u"DADO"));
        if (dado) {
            if (ataque) {
                separador = QStringLiteral("), ");
                t += QStringLiteral(" (") + v(u"QTD_DADO") + v(u"DADO");
            } else {
                separador = QStringLiteral(")");
                t += QLatin1Char('(') + v(u"QTD_DADO") + v(u"DADO");
            }
            if (!Vazio(v(u"XFOR")))
                t += QStringLiteral("+(Mod. For x ") + v(u"XFOR") + QStringLiteral(") ");
        }
        if (!Vazio(v(u"TESTE"))) {
            separador = QStringLiteral("), ");
            // Without dice nothing has opened the parenthesis the separator closes.
            t += (dado ? QStringLiteral(" ") : QStringLiteral(" (")) + v(u"TESTE") + QStringLiteral(" CD Baseado em ")
                 + v(u"HAB_CD") + QLatin1Char(' ') + v(u"EFEITO");
        }
        if (!Vazio(v(u"COMPLEMENTO")))
            t += QLatin1Char(' ') + v(u"COMPLEMENTO");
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
