/*
 * Reads templates and creature forms from the rules database, decides which ones a character is
 * offered, and applies or removes them on the open character. The page asks for a condition,
 * passes it to the database class for the rows, filters the template names, then fetches the
 * chosen record and applies it. Applying changes the shared character and rules state that other
 * code reads, while removing also empties the id kept in the sheet. Database errors are recorded
 * and come back as an empty or partial result, so callers see no exception of that kind.
 */
#include "ModelosPersona.h"

#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "ModelosAplicaveis.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>

namespace {

// The apply's columns of dados.modelo, in the rows' order; the engine keeps the record.
const char *const kColunasModelo =
    "AJUSTENIVEL, CA_MATURAL, CAR_MOD, CARISMA, CON_MOD, CONSTITUICAO, DES_MOD, DESCRICAO, DESL_NADO, DESL_TERRA, "
    "DESL_VOO, DESTREZA, DV, FOR_MOD, FORCA, ID, INT_MOD, INTELIGENCIA, MODELO, QTD_DV, RD, RD_TIPO, SAB_MOD, "
    "SABEDORIA, SUBTIPO, TAMANHO, TENDENCIA1, TENDENCIA2, TENDENCIAF, TIPO, TIPO_VOO, ND";

// AplicaForma and the movement row read their fields by these names from the record, so a column
// dropped here would no longer reach them.
const char *const kColunasForma =
    "ID, MONSTRO, TIPO, SUBTIPO, BIPEDE, AJUSTENIVEL, TAMANHO, ESPACO, ALCANCE, DESL_TERRA, DESL_NADO, DESL_ESCALA, "
    "DESL_ESCAVA, DESL_VOO, TIPO_VOO, FOR_MOD, FORCA, HUMANOIDE, DES_MOD, DESTREZA, CON_MOD, CONSTITUICAO, INT_MOD, "
    "INTELIGENCIA, SAB_MOD, SABEDORIA, CAR_MOD, CARISMA, CA_MATURAL, RD, RD_TIPO, RM";

// The eleven creature types a permanent polymorph may take.
const QStringList &TiposMetamorfose()
{
    // Thirteen spellings for eleven types; CondicaoFormas uses the list both to write the SQL and
    // to test whether the character's own type is already covered.
    static const QStringList t{QStringLiteral("Aberração"), QStringLiteral("Animal"), QStringLiteral("Besta Mágica"),
                               QStringLiteral("Dragão"), QStringLiteral("Fada"), QStringLiteral("Gigante"),
                               QStringLiteral("Planta"), QStringLiteral("Humanóide"),
                               QStringLiteral("Humanóide Monstruoso"), QStringLiteral("Limo"),
                               QStringLiteral("Inseto"),
                               // The rules database spells these two without the accent.
                               QStringLiteral("Humanoide"), QStringLiteral("Humanoide Monstruoso")};
    return t;
}

QString TagModelos(const QString &registro, const char *campo)
{
    return Uteis::GetTag(registro, QLatin1String(campo));
}

void FalhaModelos(const Sql::Erro &e)
{
    Regras::RegistraFalha(QStringLiteral("Modelos: "), e);
}

// The caller's SQL must hold exactly one "?", which takes the name. A database error gives the
// empty record, so the caller needs no handler of its own.
QString RegistroPorNome(const QString &sql, const QString &nome)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        q.bind(1, nome);
        return Regras::Registros(q);
    } catch (const Sql::Erro &e) {
        FalhaModelos(e);
        return QString();
    }
}

QString Ficha(const QString &secao, const QString &chave, const QString &valor)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, chave, valor);
}

// The movement table's template row as the record stores it (formulas such as "MOV*2"
// are resolved by the engine).
void LinhaModeloMovimento(const QString &registro)
{
    QVector<QStringList> &m = PersonagemRegras().movimento;
    // The table and its rows are grown before anything is written, because the cells below are
    // reached by index and a short row would be read past its end.
    if (m.size() < LinhaMovimento::Linhas)
        m.resize(LinhaMovimento::Linhas);
    for (QStringList &l : m)
        while (l.size() < LinhaMovimento::Colunas)
            l << QString();
    QStringList &l = m[LinhaMovimento::Modelo];
    l[0] = TagModelos(registro, "DESL_TERRA");
    l[1] = TagModelos(registro, "DESL_NADO");
    // Emptied on purpose, so that a value left by an earlier record does not stay in the row.
    l[2] = QString();
    l[3] = TagModelos(registro, "DESL_VOO");
    l[4] = TagModelos(registro, "TIPO_VOO");
}

}

// --- The rules database.

int TRegrasModelosBanco::IdTipo(const QString &nome)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM tipo WHERE NOME = ? LIMIT 1"));
        q.bind(1, nome);
        return q.step() ? q.texto(0).toInt() : 0;
    } catch (const Sql::Erro &e) {
        FalhaModelos(e);
        return 0;
    }
}

Tabela TRegrasModelosBanco::Modelos(const QString &condicao)
{
    Tabela t;
    try {
        // The condition follows WHERE directly, so it must not be empty: the "" that Condicao
        // gives for a rule below 0 means there is nothing to ask. Its ordering clause comes along
        // in the same text.
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID, MODELO FROM modelo WHERE ") + condicao);
        while (q.step())
            t.append({q.texto(0), q.texto(1)});
    } catch (const Sql::Erro &e) {
        FalhaModelos(e);
    }
    return t;
}

QString TRegrasModelosBanco::RegistroModelo(const QString &nome)
{
    return RegistroPorNome(QStringLiteral("SELECT ") + QLatin1String(kColunasModelo) +
                               QStringLiteral(" FROM modelo WHERE MODELO = ? LIMIT 1"),
                           nome);
}

QStringList TRegrasModelosBanco::Formas(const TCondicaoFormas &condicao)
{
    QStringList r;
    try {
        QString sql = QStringLiteral("SELECT MONSTRO FROM monstro");
        if (!condicao.texto.isEmpty())
            sql += QStringLiteral(" WHERE ") + condicao.texto;
        Sql::Comando q = Regras::Banco().Prepara(sql + QStringLiteral(" ORDER BY MONSTRO"));
        // Bind positions count from 1 and the list from 0, so valores[0] fills the first "?".
        for (int i = 0; i < condicao.valores.size(); ++i)
            q.bind(i + 1, condicao.valores[i]);
        while (q.step())
            r << q.texto(0);
    } catch (const Sql::Erro &e) {
        FalhaModelos(e);
    }
    return r;
}

QString TRegrasModelosBanco::RegistroForma(const QString &nome)
{
    return RegistroPorNome(QStringLiteral("SELECT ") + QLatin1String(kColunasForma) +
                               QStringLiteral(" FROM monstro WHERE MONSTRO = ? LIMIT 1"),
                           nome);
}

namespace ModelosPersona {

// Works by exclusion: a template is withheld as soon as one group both lists its id and has a rule
// that holds for this character. An id that is in no group is offered to everyone.
bool Oferecido(int id, const TOfertaModelo &o)
{
    static const QStringList lei{QStringLiteral("Leal"), QStringLiteral("Neutro"), QStringLiteral("Caótico")};
    static const QStringList moral{QStringLiteral("Bom"), QStringLiteral("Neutro"), QStringLiteral("Mau")};
    Regras::TCondicoesModelo c;
    c.segundaLista = o.slot == 2;
    c.tipo = o.tipo;
    c.subtipo = o.subtipos;
    c.nomeModelo1 = o.modelo1;
    c.inteligencia = o.inteligencia;
    c.sabedoria = o.sabedoria;
    c.carisma = o.carisma;
    c.tamanho = o.tamanho;
    // The combo position picks the word, 0 giving "Leal" and 2 "Caótico"; -1 or a position past
    // the list gives an empty word instead of an invalid index.
    c.tendencia1 = o.lei >= 0 && o.lei < lei.size() ? lei[o.lei] : QString();
    c.tendencia2 = o.moral >= 0 && o.moral < moral.size() ? moral[o.moral] : QString();
    c.classeArcana = o.nivelArcano > 0;
    c.nivel = o.nivel;
    for (const Regras::TGrupoModelos &g : Regras::GruposModelos())
        if (g.ids.contains(id) && Regras::RegraValeModelo(g.regra, c))
            return false;
    return true;
}

QString Condicao(int idTipo, int regra, const QString &fontes)
{
    if (regra < 0)
        return QString();
    // The commas on both sides make the match exact: id 5 looks for ",5," and so does not hit
    // ",15,". A negative id counts as 0.
    QString c = QStringLiteral("TIPO_APLICA Like '%,%1,%'").arg(std::max(0, idTipo));
    // Rule 0 asks for a level adjustment above 0, rule 1 accepts a positive ND instead, and a
    // higher rule adds no limit. Coalesce makes a null column count as 0.
    if (regra == 0)
        c += QStringLiteral(" and Coalesce(AJUSTENIVEL,0) > 0");
    else if (regra == 1)
        c += QStringLiteral(" and (Coalesce(ND,0) > 0 or Coalesce(AJUSTENIVEL,0) > 0)");
    // A source list with no whole number in it allows no source rather than every one.
    if (!fontes.trimmed().isEmpty())
        c += QStringLiteral(" and ID_FON in (") + Uteis::ListaInteiros(fontes) + QLatin1Char(')');
    // The ordering must stay the last piece, since text added after it would no longer belong to
    // the condition.
    return c + QStringLiteral(" order by MODELO");
}

QStringList Oferecidos(const Tabela &linhas, const TOfertaModelo &o)
{
    QStringList nomes{QString()};
    for (const QStringList &l : linhas) {
        bool ok = false;
        // A row whose id is not a whole number is skipped, because the offer rules are looked up
        // by number.
        const int id = l.value(0).trimmed().toInt(&ok);
        if (ok && Oferecido(id, o))
            nomes << l.value(1);
    }
    return nomes;
}

int Metodo(bool desejo, bool metamorfose, bool objetos)
{
    // Wish wins when several buttons are down, so the polymorph limits then do not apply.
    return desejo ? 1 : (metamorfose || objetos) ? 2 : 0;
}

TCondicaoFormas CondicaoFormas(int metodo, const QString &fontes, int linhasNivel, const QString &tipo)
{
    TCondicaoFormas c;
    // Each limit is one part joined by "and". With no sources and a method other than 2 there are
    // no parts, and the empty text makes Formas list every form.
    QStringList partes;
    if (!fontes.trimmed().isEmpty())
        partes << QStringLiteral("ID_FON in (") + Uteis::ListaInteiros(fontes) + QLatin1Char(')');
    if (metodo == 2) {
        // With 7 level rows, forms of up to 7 hit dice are listed; a negative count is taken as 0.
        partes << QStringLiteral("QTD_DV <= %1").arg(std::max(0, linhasNivel));
        QStringList tipos;
        for (const QString &t : TiposMetamorfose())
            tipos << Uteis::QuotedStr(t);
        // The character's own kind of creature is always a form it may take.
        if (!tipo.trimmed().isEmpty() && !TiposMetamorfose().contains(tipo)) {
            // The mark and its value are added together, since Formas binds the values by position
            // and the two must agree in number.
            tipos << QStringLiteral("?");
            c.valores << tipo;
        }
        partes << QStringLiteral("TIPO in (") + tipos.join(QLatin1Char(',')) +
                      QStringLiteral(") and not TAMANHO in ('Minúsculo','Diminuto')");
    }
    c.texto = partes.join(QStringLiteral(" and "));
    return c;
}

TModeloAplicado Aplica(int slot, const QString &registro)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    TModeloAplicado a;
    // Only reported to the page; the record is applied whether or not it limits the hit dice.
    a.limitaDV = !TagModelos(registro, "QTD_DV").trimmed().isEmpty();
    (slot == 2 ? e.registroModelo2 : e.registroModelo) = registro;
    (slot == 2 ? e.idModelo2 : e.idModelo) = TagModelos(registro, "ID");
    LinhaModeloMovimento(registro);
    a.tamanho = TagModelos(registro, "TAMANHO");
    a.tendencia1 = TagModelos(registro, "TENDENCIA1").trimmed();
    a.tendencia2 = TagModelos(registro, "TENDENCIA2").trimmed();
    a.fixaTendencia = TagModelos(registro, "TENDENCIAF") == QLatin1String("Sempre");
    const QString tipo = TagModelos(registro, "TIPO");
    const QString subtipo = TagModelos(registro, "SUBTIPO");
    // A template with a definite type replaces the subtypes as well, even with an empty SUBTIPO,
    // so those of the old type do not linger.
    if (!tipo.isEmpty() && tipo != QStringLiteral("<Variável>")) {
        e.tipoCriatura = tipo;
        e.subtiposCriatura = subtipo;
    } else if (!subtipo.isEmpty()) {
        // A template that keeps the creature's type adds its subtypes to the creature's own.
        e.subtiposCriatura += (e.subtiposCriatura.isEmpty() ? QString() : QStringLiteral(", ")) + subtipo;
    }
    // Keeps the digits alone, so "d12" becomes "12"; a record without digits leaves the hit points
    // untouched.
    QString dv;
    for (const QChar ch : TagModelos(registro, "DV"))
        if (ch.isDigit())
            dv += ch;
    // Row 1 of the level table is level 1, so at least two rows are needed before it can be
    // written.
    if (!dv.isEmpty() && e.niveis.size() > 1) {
        // The template's own hit die: level 1 takes it, the later levels roll again.
        auto celula = [&](int n) -> QString & {
            QStringList &l = e.niveis[n];
            while (l.size() < ColNivel::Colunas)
                l << QString();
            return l[ColNivel::PV];
        };
        celula(1) = dv;
        // Bounded by the character's level and by the rows present. At level 3 with "d8", row 1
        // gets 8, rows 2 and 3 are emptied and later rows keep their values.
        for (int n = 2; n <= r.nivel && n < e.niveis.size(); ++n)
            celula(n).clear();
    }
    return a;
}

void Remove(int slot)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // Slot 1 does not return here but goes on to empty slot 2, so a second template is not left
    // without a first.
    if (slot == 1) {
        Ficha(QStringLiteral("Modelo"), QStringLiteral("ID_MOD"), QString());
        e.idModelo.clear();
        e.registroModelo.clear();
    }
    Ficha(QStringLiteral("Modelo"), QStringLiteral("ID_MOD2"), QString());
    e.idModelo2.clear();
    e.registroModelo2.clear();
}

QString AplicaForma(const QString &registro)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();
    r.registroCorpoAlt = registro;
    e.idForma = TagModelos(registro, "ID");
    // The same id is held twice, as text for the character and as a number for the rules; the
    // number is 0 when the text is not one.
    r.idCorpoAlt = e.idForma.trimmed().toInt();
    // Templates and forms write the same movement row, so the one applied last determines it.
    LinhaModeloMovimento(registro);
    const QString tipo = TagModelos(registro, "TIPO");
    // A record without a type keeps both the type and the subtypes the creature had.
    if (!tipo.isEmpty()) {
        e.tipoCriatura = tipo;
        e.subtiposCriatura = TagModelos(registro, "SUBTIPO");
    }
    return TagModelos(registro, "TAMANHO");
}

void RemoveForma()
{
    Ficha(QStringLiteral("Forma"), QStringLiteral("ID_FRM"), QString());
    EstadoPersonagem().idForma.clear();
}

void GravaNiveis(const TNiveisAjuste &n)
{
    const QString secao = QStringLiteral("Niveis");
    // The level goes under two keys, "Nível" and "Maximo", which must be written together to stay
    // equal.
    Ficha(secao, QStringLiteral("NEP"), QString::number(n.nep));
    Ficha(secao, QStringLiteral("Nível"), QString::number(n.nivel));
    Ficha(secao, QStringLiteral("Ajuste"), QString::number(n.ajuste));
    Ficha(secao, QStringLiteral("Maximo"), QString::number(n.nivel));
}

}
