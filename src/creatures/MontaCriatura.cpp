#include "MontaCriatura.h"

#include "Beneficio.h"
#include "Beneficios.h"
#include "Consulta.h"
#include "Formulas.h"
#include "IBancoRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "Pagina.h"
#include "RecordText.h"
#include "CriaturasPreparadas.h"
#include "EstadoPersonagem.h"
#include "RegrasCriatura.h"
#include "ResumoCriatura.h"
#include "SepararBeneficios.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "TextosRegras.h"
#include "Trace.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Criaturas;

namespace {

const QString kDono = QStringLiteral("Mon_0");

// Whole number of a text; the default when it is not one.
int Int(const QString &t, int padrao = 0)
{
    return NumeroCriatura(t, padrao);
}

// Id of the first row whose column holds the value, 0 when none; the value is bound.
int IdPorNome(const QString &tabela, const QString &coluna, const QString &valor)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ID FROM ") + tabela + QStringLiteral(" WHERE ") + coluna +
                                             QStringLiteral(" = ? LIMIT 1"));
    q.bind(1, valor);
    return q.step() ? q.texto(0).toInt() : 0;
}

bool TemDigito(const QString &t)
{
    return !Uteis::DigitsOnly(t).isEmpty();
}

QVector<TRegistroCriatura> Linhas(const QString &sql, const QVariantList &valores = {})
{
    return Criaturas::LinhasCriatura(sql, valores);
}

}

namespace Criaturas {

QVector<TRegistroCriatura> LinhasCriatura(const QString &sql, const QVariantList &valores)
{
    Sql::Comando q = Regras::Banco().Prepara(sql);
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant &v = valores[i];
        if (v.typeId() == QMetaType::QString)
            q.bind(i + 1, v.toString());
        else
            q.bind(i + 1, v.toLongLong());
    }
    QVector<TRegistroCriatura> r;
    while (q.step()) {
        TRegistroCriatura l;
        for (int c = 0; c < q.colunas(); ++c)
            l.insert(q.nome(c).toUpper(), q.nulo(c) ? QString() : RecordText::SqliteValue(q.handle(), c));
        r << l;
    }
    return r;
}

// The size table's row as columns.
TRegistroCriatura RegistroTamanho(const QString &nome)
{
    TRegistroCriatura r;
    Uteis::RecordReader leitor(Uteis::SizeRecord(nome));
    if (!leitor.next())
        return r;
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z_0-9]+)>(.*?)</\\1>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    auto it = tag.globalMatch(leitor.row().toString());
    while (it.hasNext()) {
        const auto m = it.next();
        r.insert(m.captured(1).toUpper(), m.captured(2));
    }
    return r;
}

void ArmaduraRacial(const TRegistroCriatura &r, const QString &dono)
{
    auto ca = [&](const QString &tipo, int valor) {
        if (valor >= 1)
            Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), tipo, QString::number(valor),
                          QStringLiteral("M"), QStringLiteral("Raça"), dono, 0);
    };
    ca(QStringLiteral("DEF"), Int(r.value(QStringLiteral("CA_DEFLEXAO"))));
    ca(QStringLiteral("NAT"), Int(r.value(QStringLiteral("CA_MATURAL"))));
    const int bon = Int(r.value(QStringLiteral("CA_BON")));
    const QString out = r.value(QStringLiteral("CA_OUT")).trimmed();
    static const QHash<QString, QString> tipos{{QStringLiteral("Deflexão"), QStringLiteral("DEF")},
                                               {QStringLiteral("Intuição"), QStringLiteral("INÇ")},
                                               {QStringLiteral("Velocidade"), QStringLiteral("VEL")},
                                               {QStringLiteral("Racial"), QStringLiteral("RAC")},
                                               {QStringLiteral("Profano"), QStringLiteral("PRF")},
                                               {QStringLiteral("Sagrado"), QStringLiteral("SAG")}};
    if (tipos.contains(out))
        ca(tipos.value(out), bon);
}

TRegistroCriatura AvancoPorTamanho(const QString &textoDv, const QString &progDv, const QString &progTamanho,
                                   QString &tamanho, std::array<int, 6> &atributos, QString &espaco, QString &alcance,
                                   double &nd)
{
    if (progDv.trimmed().isEmpty() || Int(textoDv, 1) < Int(progDv, 0))
        return RegistroTamanho(tamanho);
    const QVector<TRegistroCriatura> linhas =
        Linhas(QStringLiteral("SELECT * FROM tamanho WHERE ANTERIOR = ? and ATUAL = ?"), {tamanho, progTamanho});
    const TRegistroCriatura linha = linhas.isEmpty() ? TRegistroCriatura() : linhas.first();
    tamanho = RegraTexto(tamanho, progTamanho);
    const char *cols[3] = {"FORCA", "DESTREZA", "CONSTITUICAO"};
    for (int i = 0; i < 3; ++i)
        if (atributos[i] != 0)
            atributos[i] += Int(linha.value(QString::fromLatin1(cols[i])));
    espaco = linha.value(QStringLiteral("ESPACO"));
    alcance = linha.value(QStringLiteral("ALCANCE"));
    if (Int(linha.value(QStringLiteral("ID"))) >= 6)
        nd += 1;
    return linha;
}

void BeneficiosModelo(const TRegistroCriatura &m, const QString &origem)
{
    const auto v = [&](const char *col) { return m.value(QString::fromLatin1(col)); };
    if (!v("RD").trimmed().isEmpty() && !v("RD_TIPO").trimmed().isEmpty())
        Uteis::Beneficio_(QStringLiteral("<BF>|<RD>") + v("RD") + v("RD_TIPO") + QLatin1Char('|'), QStringLiteral("M"),
                          QStringLiteral("BF"), origem, 0);
    if (!v("BENEFICIOS").isEmpty())
        Uteis::Beneficio_(v("BENEFICIOS"), QStringLiteral("M"), QStringLiteral("BF"), origem, 0);
}

void LinhasModeloDv(TEstadoCriatura &e, IPassosCriatura &passos, const QString &idModelo, int dv, double &ndModelo)
{
    for (const TRegistroCriatura &l :
         Linhas(QStringLiteral("SELECT * FROM modelo_dv WHERE ID_MOD = ? and DV_I <= ? and DV_F >= ?"),
                {qlonglong(Int(idModelo)), qlonglong(dv), qlonglong(dv)})) {
        const double nd = Real(Uteis::ValorVariavel(l.value(QStringLiteral("ND")), 2, Int(e.idClasse), 0));
        ndModelo = RegraNumero(ndModelo, nd) + e.nd;
        passos.LinhaModeloDv(e, l);
    }
}

void ArmaduraModelo(const QString &idModelo, const QString &tamanho, const QString &dono, const QString &origem)
{
    const QVector<TRegistroCriatura> linhas = Linhas(
        QStringLiteral("SELECT CA_MATURAL, OUTROS FROM modelo_tm WHERE ID_MOD = ? and TAMANHO = ?"), {qlonglong(Int(idModelo)), tamanho});
    const TRegistroCriatura tm = linhas.isEmpty() ? TRegistroCriatura() : linhas.first();
    if (Int(tm.value(QStringLiteral("CA_MATURAL"))) >= 1)
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"),
                      tm.value(QStringLiteral("CA_MATURAL")), QStringLiteral("M"), QStringLiteral("Modelo"), dono, 0);
    if (!tm.value(QStringLiteral("OUTROS")).isEmpty())
        Uteis::Beneficio_(QStringLiteral("<BF>|") + tm.value(QStringLiteral("OUTROS")), QStringLiteral("M"),
                          QStringLiteral("BF"), origem, 0);
}

QString FonteModelo(const TRegistroCriatura &m)
{
    return QStringLiteral("; Modelo: ") + m.value(QStringLiteral("MODELO")) + QLatin1Char(' ') +
           Uteis::SourceBooks(m.value(QStringLiteral("ID_FON"))) + QStringLiteral(" Página: ") + m.value(QStringLiteral("PAGINA"));
}

void JuntaMovimento(QVector<QStringList> &m)
{
    for (int col : {0, 1, 2, 3, 5})
        m[2][col] = Uteis::FormatDecimal(QString(), QStringLiteral("V"), std::max(Real(m[0][col]), Real(m[1][col])));
    m[2][4] = Uteis::ManeuverabilityName(m[0][4], m[1][4], 0);
}

}

namespace {

TRegistroCriatura Linha(const QString &sql, const QVariantList &valores = {})
{
    const auto r = Linhas(sql, valores);
    return r.isEmpty() ? TRegistroCriatura() : r.first();
}

const char *const kColAtributo[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
const char *const kColModo[6] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};

QString Num(double v)
{
    return TextoReal(v);
}

// A save as the stat block writes it: "+2", "+0", "-1".
QString ComSinal(int v)
{
    return v < 0 ? QString::number(v) : QLatin1Char('+') + QString::number(v);
}

// A rules table's name column for a whole-number id; "" when there is no such row.
QString NomePorId(const char *tabela, const char *coluna, qlonglong id)
{
    Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT ") + QLatin1String(coluna) + QStringLiteral(" FROM ") +
                                             QLatin1String(tabela) + QStringLiteral(" WHERE ID = ?"));
    q.bind(1, id);
    return q.step() ? q.texto(0) : QString();
}

// The words a spell-like ability's uses are written with, in the page's order; the last,
// empty one matches nothing.
const QStringList &PeriodosMagicas()
{
    static const QStringList p{QStringLiteral("sempre ati"), QStringLiteral("sem lim"), QStringLiteral("rod"),
                               QStringLiteral("hora"),       QStringLiteral("dia"),     QStringLiteral("semana"),
                               QStringLiteral("mês"),        QStringLiteral("ano")};
    return p;
}

}

// The values one build hands from step to step.
struct TMontaCriatura::Construcao {
    TArgumentosCriatura a;
    std::array<int, 6> atributos{};
    QString textoDv;
    int dvRaciais = 0;
    std::array<int, 3> salvas{};        // Fortitude, Reflex, Will
    std::array<int, 3> progressoes{};   // the creature row's
    QString nome, tipo, subtipos;
    QString dado, dadoClasse;
    QString ambiente, clima, organizacao, tendencia;
    QString descricao, racial, nivClasse;
    QString espaco, alcance;
    QString progClasse, progTamanho, progDv;
    int rm = 0, ajuste = 0;
    QString textoNd;
    double ndModelo = 0;
    TRegistroCriatura tamanho;
    QString fonte;
    QVector<TRegistroCriatura> registrosSubtipo;
    int vagas = 0;
    QSet<int> linhasModelo;   // feat rows a template gave
};

TMontaCriatura::TMontaCriatura(IPainelCriatura &painel, IPaginaCriatura &pagina, IPassosCriatura *passos)
    : m_painel(painel), m_pagina(pagina), m_passos(passos ? passos : &m_semPassos)
{
}

void TMontaCriatura::MontaMON(const TArgumentosCriatura &a)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.MontaMON");
    Uteis::TraceProc();
    TSessao &s = Sessao();
    s.vMontando = true;
    // Every way out lowers the flag, so the pane and the pollers never stay dead; a
    // failed build leaves the creature, its rows and the page of the last good one.
    const TEstadoCriatura antes = EstadoCriatura();
    const TCriaturaRegras regrasAntes = CriaturaRegras();
    const QString donoAntes = EstadoInterpretador().donoCriatura;
    const QString rdAntes = EstadoInterpretador().reducaoDanoCriatura;
    const QVector<QStringList> movAntes = EstadoInterpretador().movimentoCriatura;
    const bool surpresaAntes = EstadoInterpretador().surpresaCriatura;
    Regras::Banco().Prepara(QStringLiteral("SAVEPOINT monta_criatura")).run();
    try {
        Construcao c;
        c.a = a;
        TEstadoCriatura &e = EstadoCriatura();
        auto passo = [&](int n) {
            if (aposPasso)
                aposPasso(n);
        };

        // 2. Reset. Only this builder's own rows go: allies, combatants and effects keep theirs.
        e.niveisClasse = 0;
        e.regeneracao = 0;
        e.pv = 0;
        CriaturaRegras().deslocamentoReduzido = false;
        e.especiais.clear();
        e.magicas.clear();
        e.talentos.clear();
        e.listaTalentos.clear();
        e.vagasTalento = 0;
        e.rm = 0;
        e.resumo.clear();
        e.dono = kDono;
        Uteis::IniciaCriatura(kDono);
        Sql::Comando del = Regras::Banco().Prepara(QStringLiteral("delete from benmon where ID_PM = ?"));
        del.bind(1, kDono);
        del.run();
        passo(2);

        // 3. Arguments.
        c.dvRaciais = Int(a.qtdDv, 1);
        for (int i = 0; i < 6; ++i)
            c.atributos[i] = Int(a.atributos[i], 0);
        CriaturaRegras().dadosVida = Int(a.qtdDv, 1);
        c.textoDv = a.qtdDv;

        Le(c);
        passo(4);
        Fonte(c);
        CriaturaRegras().bba = BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), CriaturaRegras().dadosVida);
        passo(6);
        LigacaoRaca(c);
        passo(7);
        AvancoTamanho(c);
        passo(8);
        for (int i = 0; i < 6; ++i)
            CriaturaRegras().modificadores[i] = Modificador(c.atributos[i]);
        m_passos->Talentos(e, c.vagas);
        m_passos->HabilidadesMagicas(e);
        passo(11);
        Classe(c);
        passo(12);
        Modelo(c, 1);
        Modelo(c, 2);
        passo(13);
        CaixaTamanho(c);
        BaseComClasse(c);
        passo(15);
        NdAvanco(c);
        e.dvRaciais = c.dvRaciais;
        m_passos->Especiais(e);
        passo(17);
        Movimento(c);
        Subtipos(c);
        passo(19);
        SalvasModelo(c);
        passo(20);
        NiveisClasse(c);
        Salvas(c);
        passo(22);
        m_passos->TalentosEscolhidos(e, c.vagas);
        Somas(c);
        passo(24);
        Pagina(c);
        for (int i = 0; i < 6; ++i)
            CriaturaRegras().atributos[i] = c.atributos[i];
        Regras::Banco().Prepara(QStringLiteral("RELEASE monta_criatura")).run();
    } catch (...) {
        try {
            Regras::Banco().Prepara(QStringLiteral("ROLLBACK TO monta_criatura")).run();
            Regras::Banco().Prepara(QStringLiteral("RELEASE monta_criatura")).run();
        } catch (...) {
        }
        EstadoCriatura() = antes;
        CriaturaRegras() = regrasAntes;
        TEstadoInterpretador &i = EstadoInterpretador();
        i.donoCriatura = donoAntes;
        i.reducaoDanoCriatura = rdAntes;
        i.movimentoCriatura = movAntes;
        i.surpresaCriatura = surpresaAntes;
        if (Uteis::PaginaEmConstrucao())
            Uteis::FecharPagina();
        s.vMontando = false;
        throw;
    }
    s.vMontando = false;
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.MontaMON_End");
    Uteis::TraceProc();
}

// 4. The catalogue row, and the creature's own armour-class rows.
void TMontaCriatura::Le(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const TRegistroCriatura &r = e.registro;
    auto v = [&](const char *col) { return r.value(QString::fromLatin1(col)); };
    e.id = v("ID");
    c.nome = v("MONSTRO");
    c.tipo = v("TIPO");
    c.subtipos = v("SUBTIPO");
    e.tamanho = v("TAMANHO");
    c.dado = v("DV");
    c.ambiente = v("AMBIENTE");
    c.clima = v("CLIMA");
    c.organizacao = v("ORGANIZACAO");
    c.tendencia = v("TENDENCIAF");
    e.rd() = v("RD") + v("RD_TIPO");
    c.descricao = v("DESCRICAO");
    c.racial = v("RACIAL");
    e.idClasse = v("ID_CLA");
    c.nivClasse = v("NIV_CLA");
    c.espaco = v("ESPACO");
    c.alcance = v("ALCANCE");
    c.progClasse = v("PROG_CLAS");
    c.progTamanho = v("PROG2_TM");
    c.rm = Int(v("RM"));
    e.rm = c.rm;
    c.ajuste = Int(v("AJUSTENIVEL"));
    c.progressoes = {Int(v("FORTITUDE")), Int(v("REFLEXOS")), Int(v("VONTADE"))};
    c.progDv = v("PROG2_DE");
    c.textoNd = v("ND");
    e.nd = Real(v("ND"));
    QVector<QStringList> &m = e.movimento();
    m = QVector<QStringList>(4, QStringList(6));
    m[0] = {v("DESL_TERRA"), v("DESL_NADO"), v("DESL_ESCALA"), v("DESL_VOO"), v("TIPO_VOO"), v("DESL_ESCAVA")};

    ArmaduraRacial(r, kDono);
}

// 5. Which books and pages the creature comes from.
void TMontaCriatura::Fonte(Construcao &c)
{
    const TRegistroCriatura &r = EstadoCriatura().registro;
    const QString fon = r.value(QStringLiteral("ID_FON"));
    if (fon.trimmed() != QLatin1String("99"))
        c.fonte = QStringLiteral("Criatura: ") + r.value(QStringLiteral("MONSTRO")) + QLatin1Char(' ') +
                  Uteis::SourceBooks(fon) + QStringLiteral(" Página: ") + r.value(QStringLiteral("PAGINA"));
    else
        c.fonte = QStringLiteral("Criatura ") + r.value(QStringLiteral("MONSTRO")) + QStringLiteral(" Criada por ") +
                  Sessao().vUsuario;
}

// 7. A playable race with a class of its own takes that class.
void TMontaCriatura::LigacaoRaca(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const QString nome = e.registro.value(QStringLiteral("MONSTRO"));
    const TRegistroCriatura raca =
        Linha(QStringLiteral("SELECT ID_CLA FROM raca WHERE ID_MON = ?"), {qlonglong(Int(e.id))});
    if (!TemDigito(raca.value(QStringLiteral("ID_CLA")))) {
        m_painel.RetiraClasse(nome);
        return;
    }
    m_painel.AcrescentaClasse(nome);
    const int qtd = Int(e.registro.value(QStringLiteral("QTD_DV")));
    if (m_painel.NivelIndice() < 0 || Int(m_painel.Nivel()) < qtd)
        m_painel.SelecionaNivel(QString::number(qtd));
    m_painel.ZeraDadosVida();
    e.idClasse = QString::number(IdPorNome(QStringLiteral("classe"), QStringLiteral("CLASSE"), nome));
    Q_UNUSED(c);
}

// 8. Hit dice at the advancement threshold grow the creature a size.
void TMontaCriatura::AvancoTamanho(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const QString antes = e.tamanho;
    c.tamanho = AvancoPorTamanho(c.textoDv, c.progDv, c.progTamanho, e.tamanho, c.atributos, c.espaco, c.alcance, e.nd);
    // Grown a size, its natural armour thickens by the size table's step (+2 to Large).
    const int natural = Int(c.tamanho.value(QStringLiteral("CA_NATURAL")));
    if (e.tamanho != antes && c.tamanho.value(QStringLiteral("ANTERIOR")) == antes && natural >= 1)
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), QStringLiteral("NAT"),
                      QString::number(natural), QStringLiteral("M"), QStringLiteral("Tamanho"), kDono, 0);
}

// 12. The class record of the levels added to the creature.
void TMontaCriatura::Classe(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    if (e.registroClasse.isEmpty() && TemDigito(e.idClasse))
        e.registroClasse = Linha(QStringLiteral("SELECT ATRIBUTOS, BBA, CLASSE, DV, FORT, ID, ID_FON, INICIAL, PAGINA, "
                                                "PRC_NIV, REFL, VONT FROM classe WHERE ID = ?"),
                                 {qlonglong(Int(e.idClasse))});
    if (e.registroClasse.isEmpty())
        return;
    e.idClasse = e.registroClasse.value(QStringLiteral("ID"));
    c.dadoClasse = e.registroClasse.value(QStringLiteral("DV"));
    e.niveisClasse = Int(m_painel.Nivel(), 1);
    e.tabelaClasse = {{e.idClasse, m_painel.Nivel()}};
}

// 13. One template, applied over what the creature and the first template left.
void TMontaCriatura::Modelo(Construcao &c, int qual)
{
    TEstadoCriatura &e = EstadoCriatura();
    TRegistroCriatura &reg = qual == 1 ? e.registroModelo1 : e.registroModelo2;
    QString &id = qual == 1 ? e.idModelo1 : e.idModelo2;
    const QString nome = qual == 1 ? c.a.modelo : m_painel.Modelo2();
    const bool aplica = qual == 1 ? !nome.trimmed().isEmpty() : m_painel.Modelo2Indice() >= 1;
    if (!aplica) {
        reg.clear();
        id.clear();
        return;
    }
    reg = Linha(QStringLiteral("SELECT * FROM modelo WHERE MODELO = ?"), {nome});
    id = reg.value(QStringLiteral("ID"));
    auto v = [&](const char *col) { return reg.value(QString::fromLatin1(col)); };

    // 2. Applicability by type.
    const int idTipo = IdPorNome(QStringLiteral("tipo"), QStringLiteral("NOME"), c.tipo);
    if (!m_painel.Regra() &&
        !Uteis::ListContains(QString::number(idTipo), v("TIPO_APLICA"), true, true, true)) {
        m_painel.Alerta(QStringLiteral("Este Modelo não se Aplica a esta Criatura"));
        reg.clear();
        id.clear();
        return;
    }
    // 3-5. Name, type, hit die.
    if (v("MONSTRO").contains(QLatin1Char('%')))
        c.nome = v("MONSTRO").replace(v("MONSTRO").indexOf(QLatin1Char('%')), 1, c.nome);
    c.tipo = TipoModelo(c.tipo, v("TIPO"));
    if (v("DV").trimmed() == QLatin1String("++")) {
        c.dado = SobeDado(c.dado);
    } else {
        c.dado = RegraTexto(c.dado, v("DV"));
        c.dadoClasse = RegraTexto(c.dadoClasse, v("DV"));
    }
    // 6-7. Type record and base attack.
    e.registroTipo = Linha(QStringLiteral("SELECT ID, NOME, DV, BBA, FORT, REF, VON, PRC, DESCRICAO, ARM_LEV, ND_DV "
                                          "FROM tipo WHERE NOME = ?"),
                           {c.tipo});
    CriaturaRegras().bba = BaseAtaque(e.registroTipo.value(QStringLiteral("BBA")), CriaturaRegras().dadosVida);
    // 8. Abilities, each from the argument score.
    for (int i = 0; i < 6; ++i)
        c.atributos[i] = RegraAtributo(Int(c.a.atributos[i], 0), Int(v(kColAtributo[i]), 0), v(kColModo[i]));
    // 9. Template 51.
    if (e.idModelo1 == QLatin1String("51") || (qual == 2 && id == QLatin1String("51"))) {
        AplicaModelo51(c.atributos, c.textoDv, e.niveisClasse, c.dvRaciais);
    }
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().modificadores[i] = Modificador(c.atributos[i]);
    // 11. Subtypes.
    c.subtipos = SubtiposModelo(c.subtipos, v("SUBTIPO"), c.tipo);
    // 12-13. Size, ecology.
    e.tamanho = RegraTexto(e.tamanho, v("TAMANHO"));
    c.tamanho = RegistroTamanho(e.tamanho);
    c.ambiente = RegraTexto(c.ambiente, v("AMBIENTE"));
    c.clima = RegraTexto(c.clima, v("CLIMA"));
    c.organizacao = RegraTexto(c.organizacao, v("ORGANIZACAO"));
    c.tendencia = RegraTexto(c.tendencia, v("TENDENCIAF"));
    // 14-16. Damage reduction, description, benefits.
    const QString origem = QStringLiteral("MOD_") + id;
    c.descricao += QLatin1Char('\r') + v("DESCRICAO");
    BeneficiosModelo(reg, origem);
    // 17-19. Challenge, movement, level adjustment.
    c.ndModelo = Real(v("ND")) + e.nd;
    MovimentoModelo(e.movimento(), v("DESL_TERRA"), v("DESL_NADO"), v("DESL_VOO"), v("TIPO_VOO"));
    c.ajuste += Int(v("AJUSTENIVEL"));
    // 20-21. Feats and spell-like abilities belong to the creature rules.
    const qsizetype antes = e.talentos.size();
    m_passos->TalentosModelo(e, id, c.vagas);
    for (qsizetype i = antes; i < e.talentos.size(); ++i)
        c.linhasModelo.insert(int(i));
    m_passos->MagicasModelo(e, id);
    // 22. Rows by hit-dice range.
    LinhasModeloDv(e, *m_passos, id, Int(c.textoDv), c.ndModelo);
    // 23. Challenge.
    e.nd = RegraNumero(e.nd, c.ndModelo);
    // 24. Size row.
    ArmaduraModelo(id, e.tamanho, kDono, origem);
    // 25. Source line.
    c.fonte += FonteModelo(reg);
}

// 14. The user's pick of a size survives rebuilds until it matches the computed one.
void TMontaCriatura::CaixaTamanho(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    m_painel.DefineTamanhoCalculado(e.tamanho);
    if (m_painel.TamanhoTag() == 1 && m_painel.Tamanho() != e.tamanho) {
        e.tamanho = m_painel.Tamanho();
        c.tamanho = RegistroTamanho(e.tamanho);
    } else {
        m_painel.MostraTamanho(e.tamanho);
        m_painel.DefineTamanhoTag(0);
    }
}

// 15. Base attack with the class part; the class in the source line.
void TMontaCriatura::BaseComClasse(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const QString bbaTipo = e.registroTipo.value(QStringLiteral("BBA"));
    if (e.registroClasse.isEmpty()) {
        CriaturaRegras().bba = BaseAtaque(bbaTipo, CriaturaRegras().dadosVida);
        return;
    }
    CriaturaRegras().bba = (c.dvRaciais < 1 ? 0 : BaseAtaque(bbaTipo, c.dvRaciais)) +
                           (e.niveisClasse >= 1
                                ? BaseAtaque(e.registroClasse.value(QStringLiteral("BBA")), e.niveisClasse)
                                : 0);
    c.fonte += QStringLiteral("; Classe: ") + e.registroClasse.value(QStringLiteral("CLASSE")) + QLatin1Char(' ') +
               Uteis::SourceBooks(e.registroClasse.value(QStringLiteral("ID_FON"))) + QStringLiteral(" Página: ") +
               e.registroClasse.value(QStringLiteral("PAGINA"));
}

// 16. Challenge of hit dice beyond the catalogue's.
void TMontaCriatura::NdAvanco(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    e.nd += NdAvancado(c.textoDv, e.registro.value(QStringLiteral("QTD_DV")), c.nivClasse, TemDigito(e.idClasse),
                       e.registroTipo.value(QStringLiteral("ND_DV")));
}

// 18. Class speeds, then the result row: the better of the creature's and the template's.
void TMontaCriatura::Movimento(Construcao &)
{
    TEstadoCriatura &e = EstadoCriatura();
    QVector<QStringList> &m = e.movimento();
    const double extra = DeslocamentoClasse(e.registroClasse.value(QStringLiteral("ID")), m_painel.NivelIndice());
    if (extra != 0)
        m[0][0] = Num(Real(m[0][0]) + extra);
    JuntaMovimento(m);
}

// 19. The records of the creature's subtypes.
void TMontaCriatura::Subtipos(Construcao &c)
{
    const TSubtipos partes = PartesSubtipo(c.subtipos);
    QString ids;
    if (partes.avancado)
        ids = Uteis::ListInsertSorted(QStringLiteral("21"), ids);
    for (const QString &p : partes.nomes)
        ids = Uteis::ListInsertSorted(
            QString::number(IdPorNome(QStringLiteral("tipo"), QStringLiteral("NOME"), p)),
            ids);
    c.registrosSubtipo.clear();
    QStringList marcas;
    QVariantList valores;
    for (const QString &id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (Int(id) > 0) {
            marcas << QStringLiteral("?");
            valores << qlonglong(Int(id));
        }
    if (!marcas.isEmpty())
        c.registrosSubtipo = Linhas(QStringLiteral("SELECT * FROM tipo WHERE ID in (") + marcas.join(QLatin1Char(',')) +
                                        QStringLiteral(") order by ID"),
                                    valores);
}

// 20. A template that changed the type brings its save progressions; template 61 caps.
void TMontaCriatura::SalvasModelo(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    if (c.tipo != e.registro.value(QStringLiteral("TIPO")) && !e.registroModelo1.isEmpty()) {
        for (const TRegistroCriatura *m : {&e.registroModelo1, &e.registroModelo2}) {
            if (m->isEmpty())
                continue;
            const char *cols[3] = {"FORTITUDE", "REFLEXOS", "VONTADE"};
            for (int i = 0; i < 3; ++i)
                c.progressoes[i] = int(RegraNumero(c.progressoes[i], Int(m->value(QString::fromLatin1(cols[i])))));
        }
    }
    if (e.idModelo1 == QLatin1String("61") || e.idModelo2 == QLatin1String("61"))
        LimitaAtributos(c.atributos);
    for (int i = 0; i < 6; ++i)
        CriaturaRegras().modificadores[i] = Modificador(c.atributos[i]);
}

// 21. Class levels: racial dice, base attack, features, the class in the name.
void TMontaCriatura::NiveisClasse(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    if (e.registroClasse.isEmpty())
        return;
    c.dvRaciais = Int(e.registro.value(QStringLiteral("QTD_DV")), 0);
    if (e.registro.value(QStringLiteral("MONSTRO")) == e.registroClasse.value(QStringLiteral("CLASSE")))
        c.dvRaciais = 0;
    e.niveisClasse = Int(m_painel.Nivel(), 1);
    const QString bbaTipo = e.registroTipo.value(QStringLiteral("BBA"));
    CriaturaRegras().bba = (c.dvRaciais < 1 ? 0 : BaseAtaque(bbaTipo, c.dvRaciais)) +
                           (e.niveisClasse >= 1
                                ? BaseAtaque(e.registroClasse.value(QStringLiteral("BBA")), e.niveisClasse)
                                : 0);
    m_passos->TalentosClasse(e, c.vagas);
    // A creature recorded with its class in the name ("Goblin, Combatente de 1º Nível") keeps
    // the class once, at the level chosen.
    const QString nomeClasse = e.registroClasse.value(QStringLiteral("CLASSE"));
    const QString classe = nomeClasse + QStringLiteral(" de ") + QString::number(e.niveisClasse) + QStringLiteral("º Nível");
    const QRegularExpression gravada(QRegularExpression::escape(nomeClasse) + QStringLiteral(" de \\d+º Nível$"));
    const QRegularExpressionMatch m = gravada.match(c.nome);
    if (!nomeClasse.isEmpty() && m.hasMatch())
        c.nome.replace(m.capturedStart(), m.capturedLength(), classe);
    else
        c.nome += QLatin1Char(' ') + classe;
}

// 22. Base saves from the progressions.
void TMontaCriatura::Salvas(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    if (e.niveisClasse < 1) {
        const int n = Int(c.textoDv, 1);
        for (int i = 0; i < 3; ++i)
            c.salvas[i] = c.progressoes[i] == 12 ? SalvaBoa(n) : SalvaRuim(n);
        return;
    }
    const char *cols[3] = {"FORT", "REFL", "VONT"};
    for (int i = 0; i < 3; ++i) {
        const int racial = c.dvRaciais < 1 ? 0
                                           : (c.progressoes[i] == 12 ? SalvaBoa(c.dvRaciais) : SalvaRuim(c.dvRaciais));
        const bool boa = e.registroClasse.value(QString::fromLatin1(cols[i])).trimmed() == QLatin1String("12");
        c.salvas[i] = racial + (boa ? SalvaBoa(e.niveisClasse) : SalvaRuim(e.niveisClasse));
    }
}

// 24. The rest of the creature's benefits, then the saves with them.
void TMontaCriatura::Somas(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    Uteis::SepararBenMon({QString(), e.listaTalentos, e.idClasse, kDono});
    // The gathering takes each feat once; a feat whose effects stack counts again for every
    // further row that takes it, each time under an origin of its own (the same origin
    // stored again stands once).
    for (const QString &origem : Criaturas::OrigensRepetidas(e.talentos, e.vagasTalento, c.linhasModelo)) {
        const QString b = Uteis::FeatLookup(Uteis::DigitsOnly(origem), QStringLiteral("BENEFICIOS"), QString());
        if (b.contains(QStringLiteral("<BF>")))
            Uteis::Beneficio_(b, QStringLiteral("M"), QStringLiteral("BF"), origem, 0);
    }
    for (const TRegistroCriatura *m : {&e.registroModelo1, &e.registroModelo2}) {
        const QString b = m->value(QStringLiteral("BENEFICIOS"));
        if (!b.trimmed().isEmpty())
            Uteis::Beneficio_(b, QStringLiteral("M"), QStringLiteral("BF"),
                              QStringLiteral("MOD_") + m->value(QStringLiteral("ID")), 0);
    }
    // A special attack or quality with a benefit of its own (a nightshade's desecrating aura on
    // its attacks, damage and saves, a nymph's unearthly grace on her saves).
    for (const QStringList &q : e.especiais) {
        const QString b = q.value(ColQualidade::Beneficio).trimmed();
        if (!b.isEmpty() && b != QLatin1String("."))
            Uteis::Beneficio_(b, QStringLiteral("M"), QStringLiteral("BF"), QStringLiteral("ESP_") + q.value(ColQualidade::Id), 0);
    }
    const char *tags[3] = {"<FORT>", "<REF>", "<VON>"};
    const std::array<int, 3> itens = Criaturas::SalvasItens(e.id);
    for (int i = 0; i < 3; ++i)
        c.salvas[i] += Uteis::SumBenefits(QString::fromLatin1(tags[i]), QStringLiteral("1"), kDono, QStringLiteral("M")) +
                       itens[size_t(i)];
    e.resumo += QStringLiteral("<FRT>%1</FRT><REF>%2</REF><VON>%3</VON>").arg(c.salvas[0]).arg(c.salvas[1]).arg(c.salvas[2]);
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    c.salvas[0] += mod[2];
    c.salvas[1] += mod[1];
    c.salvas[2] += mod[4];
}

namespace {

// A weapon's dice moved to a size by the damage table ("1d10" of a medium weapon is "2d8"
// for a large creature). False when the table has no such dice.
bool DadoNaTabela(const QString &qtdd, const QString &dano, const QString &tamanhoArma, const QString &tamanho,
                  QString &qtd, QString &dado)
{
    const QString d = Uteis::DamageBySize(qtdd.trimmed(), dano.trimmed(), tamanhoArma, tamanho).trimmed();
    const qsizetype pd = d.indexOf(QLatin1Char('d'));
    if (pd < 0)
        return false;
    qtd = Int(d.left(pd)) != 0 ? d.left(pd) : QStringLiteral("1");
    dado = d.mid(pd);
    return true;
}

// The size a row's weapon is made for: its own (TAM_ARM, a giant's Gargantuan morningstar, a
// mercane's Medium falchion) as far from the creature's size as it is from the catalogue's,
// so that a creature grown by its hit dice carries a weapon grown as much. The creature's
// size when the row names none or a size the table does not know.
QString TamanhoDaArma(const QString &tamanhoArma, const QString &tamanhoCatalogo, const QString &tamanho)
{
    const int arma = tamanhoArma.trimmed().isEmpty() ? 0 : IdPorNome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"), tamanhoArma.trimmed());
    const int catalogo = IdPorNome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"), tamanhoCatalogo);
    const int atual = IdPorNome(QStringLiteral("tamanho"), QStringLiteral("ATUAL"), tamanho);
    if (arma == 0 || catalogo == 0 || atual == 0)
        return tamanho;
    const QString nome = NomePorId("tamanho", "ATUAL", arma + atual - catalogo);
    return nome.isEmpty() ? tamanho : nome;
}

QString SinalAtaque(int v)
{
    return v < 0 ? QString::number(v) : QLatin1Char('+') + QString::number(v);
}

}

QString Criaturas::TextoDadosVida(int dvRaciais, const QString &dado, int niveis, const QString &dadoClasse, int modCon)
{
    QString texto;
    if (dvRaciais >= 1)
        texto = QString::number(dvRaciais) + dado;
    if (niveis >= 1)
        texto += (dvRaciais >= 1 ? QStringLiteral(" mais ") : QString()) + QString::number(niveis) + QLatin1Char('d') + dadoClasse;
    const int dados = dvRaciais + niveis;
    if (modCon >= 1)
        texto += QLatin1Char('+') + QString::number(dados * modCon);
    else if (modCon < 0)
        texto += QString::number(dados * modCon);
    return texto;
}

int Criaturas::SomaDadosVida(int dvRaciais, const QString &dado, int niveis, const QString &dadoClasse, bool classeCheia,
                             bool racialCheio)
{
    const auto digitos = [](const QString &d, int padrao) {
        const QString n = Uteis::DigitsOnly(d);
        return n.isEmpty() ? padrao : n.toInt();
    };
    int soma = 0;
    for (int n = 1; n <= niveis; ++n) {
        if (n == 1)
            soma += digitos(dadoClasse, 0);
        else if (classeCheia)
            soma += digitos(dadoClasse, 8);
        else
            soma += int(ArredondaPar(digitos(dadoClasse, 8) / 2.0)) + (n % 2 == 1 ? 1 : 0);
    }
    for (int n = 1; n <= dvRaciais; ++n) {
        if (racialCheio)
            soma += digitos(dado, 8);
        else
            soma += int(ArredondaPar(digitos(dado, 8) / 2.0)) + (n % 2 == 0 ? 1 : 0);
    }
    return soma;
}

QStringList Criaturas::OrigensRepetidas(const QVector<QStringList> &talentos, int vagas, const QSet<int> &linhasModelo)
{
    QStringList origens;
    QHash<qlonglong, int> vezes;
    for (int i = 0; i < vagas && i < talentos.size(); ++i) {
        const QString id = talentos.at(i).value(0).trimmed();
        if (linhasModelo.contains(i) || !Uteis::TalentoAcumula(id))
            continue;
        const qlonglong n = id.toLongLong();
        const int vez = ++vezes[n];
        if (vez > 1)
            origens << Uteis::OrigemTalento(n, vez);
    }
    return origens;
}

QString Criaturas::PartesBeneficiosCA(const QString &detalhe, int &toque, int &surpresa)
{
    QString partes;
    for (const QString &entrada : detalhe.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype gt = entrada.indexOf(QLatin1Char('>'));
        if (gt < 0)
            continue;
        const QString abrev = entrada.left(gt);
        const int valor = Int(entrada.mid(gt + 1));
        if (valor == 0)
            continue;
        if (Uteis::BonusTypeField(QString(), abrev, QStringLiteral("SU")) == QLatin1String("1"))
            surpresa += valor;
        if (Uteis::BonusTypeField(QString(), abrev, QStringLiteral("TO")) == QLatin1String("1"))
            toque += valor;
        partes += Uteis::SignedText(valor) + QLatin1Char(' ') + Uteis::BonusTypeField(QString(), abrev, QStringLiteral("BO")) +
                  QStringLiteral(", ");
    }
    return partes;
}

QString Criaturas::PartesTamanhoDes(int acCa, int modDes)
{
    QString partes;
    if (acCa >= 1)
        partes += QLatin1Char('+') + QString::number(acCa) + QStringLiteral(" Tamanho, ");
    else if (acCa < 0)
        partes += QString::number(acCa) + QStringLiteral(" Tamanho, ");
    if (modDes > 0)
        partes += QLatin1Char('+') + QString::number(modDes) + QStringLiteral(" Des, ");
    else if (modDes < 0)
        partes += QString::number(modDes) + QStringLiteral(" Des, ");
    return partes;
}

int Criaturas::ArmaduraVestida(const QString &armadura, const QString &bonus, const QString &racial, int &ca, int &surpresa,
                               QString &partes, QString &idArmadura, QString &desloca)
{
    if (armadura.isEmpty())
        return 0;
    const TRegistroCriatura arm = Linha(QStringLiteral("SELECT ID, BONUS, DESLOCA, PENALIDADE FROM item WHERE ITEM = ?"), {armadura});
    if (arm.isEmpty())
        return 0;
    idArmadura = arm.value(QStringLiteral("ID"));
    desloca = arm.value(QStringLiteral("DESLOCA"));
    const int b = Int(arm.value(QStringLiteral("BONUS"))) + Int(Uteis::DigitsOnly(bonus));
    // Armour does not count against touch attacks; it is worn when flat-footed.
    ca += b;
    surpresa += b;
    partes += bonus.isEmpty() ? QLatin1Char('+') + arm.value(QStringLiteral("BONUS")) + QLatin1Char(' ') + armadura + QStringLiteral(", ")
                              : QLatin1Char('+') + QString::number(b) + QLatin1Char(' ') + armadura + QLatin1Char(' ') + bonus +
                                    QStringLiteral(", ");
    if (desloca == QLatin1String("Reduz") && racial != QStringLiteral("Anão")) {
        CriaturaRegras().deslocamentoReduzido = true;
        Uteis::RacialSpeedRule(QStringLiteral("M"));
    }
    return Int(arm.value(QStringLiteral("PENALIDADE")));
}

void Criaturas::ItensCA(const QString &idCriatura, const QString &idArmadura, const QString &idEscudo, bool escolheDefesas,
                        int &ca, int &toque, int &surpresa, QString &partes)
{
    for (const TRegistroCriatura &it :
         Linhas(QStringLiteral("SELECT ID_ITEM, BONUS FROM monstro_item WHERE ID_MON = ? order by ID"), {qlonglong(Int(idCriatura))})) {
        const QString idItem = it.value(QStringLiteral("ID_ITEM"));
        // The armour or shield chosen in the pane counts once, with its own enhancement.
        if ((!idArmadura.isEmpty() && Int(idItem) == Int(idArmadura)) || (!idEscudo.isEmpty() && Int(idItem) == Int(idEscudo)))
            continue;
        const int b = Int(it.value(QStringLiteral("BONUS"))) + Int(Uteis::ItemLookup(idItem, QStringLiteral("BONUS"), QString()));
        if (b == 0)
            continue;   // a weapon among the creature's items is no part of its armour class
        // Listed armour or a shield does not stop a touch attack any more than worn armour does.
        const QString classe = Uteis::ItemLookup(idItem, QStringLiteral("CLASSIFICACAO"), QString());
        const bool defesa = classe.startsWith(QStringLiteral("Armadura")) || classe == QLatin1String("Escudo");
        // Bracers of armour and an amulet of natural armour give bonuses of kinds a touch passes.
        const QString beneficios = Uteis::ItemLookup(idItem, QStringLiteral("BENEFICIOS"), QString());
        const bool passaToque = defesa || beneficios.contains(QStringLiteral("<BTP>3|")) ||
                                beneficios.contains(QStringLiteral("<BTP>4|"));
        // A pane with armour and shield boxes decides those itself: "Nenhum" takes them off.
        if (defesa && escolheDefesas)
            continue;
        ca += b;
        surpresa += b;
        if (!passaToque)
            toque += b;
        partes += Uteis::ItemLookup(idItem, QStringLiteral("ITEM"), QString()) + QStringLiteral(", ");
    }
}

std::array<int, 3> Criaturas::SalvasItens(const QString &idCriatura)
{
    std::array<int, 3> melhor{0, 0, 0};
    static const QRegularExpression reSalva(QStringLiteral("<(FORT|REF|VON)>(\\d+)"));
    for (const TRegistroCriatura &it :
         Linhas(QStringLiteral("SELECT i.BENEFICIOS FROM monstro_item m JOIN item i ON i.ID = m.ID_ITEM WHERE m.ID_MON = ?"),
                {qlonglong(Int(idCriatura))})) {
        const QString b = it.value(QStringLiteral("BENEFICIOS"));
        // Only a bonus always on; what a condition starts (<BC>) waits for its condition.
        if (!b.startsWith(QStringLiteral("<BF>")) || b.contains(QLatin1Char('@')))
            continue;
        for (auto m = reSalva.globalMatch(b); m.hasNext();) {
            const QRegularExpressionMatch s = m.next();
            const int i = s.captured(1) == QLatin1String("FORT") ? 0 : s.captured(1) == QLatin1String("REF") ? 1 : 2;
            melhor[size_t(i)] = std::max(melhor[size_t(i)], s.captured(2).toInt());
        }
    }
    return melhor;
}

QString Criaturas::TextoDeslocamento(const QVector<QStringList> &m)
{
    const QString siglas[5] = {QStringLiteral("T"), QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("E"), QString()};
    const int colunas[5] = {0, 1, 2, 5, 3};
    QString desl;
    for (int k = 0; k < 5; ++k) {
        const int col = colunas[k];
        const double soma = Real(m.value(2).value(col)) + Real(m.value(3).value(col));
        if (Real(m.value(2).value(col)) > 0 || Real(m.value(3).value(col)) > 0)
            desl += (k == 0 ? QString() : QStringLiteral(", ")) +
                    Uteis::MovementText(Num(soma), k == 4 ? m.value(2).value(4) : siglas[k]);
    }
    if (desl.startsWith(QStringLiteral(", ")))
        desl = desl.mid(2);
    return desl;
}

QString Criaturas::LinhaHabilidades(const std::array<int, 6> &atributos)
{
    const char *nomes[6] = {"For ", "Des ", "Con ", "Int ", "Sab ", "Car "};
    QString hab;
    for (int i = 0; i < 6; ++i)
        hab += QString::fromLatin1(nomes[i]) + (atributos[i] == 0 ? QStringLiteral("-") : QString::number(atributos[i])) +
               (i < 5 || atributos[i] == 0 ? QStringLiteral(", ") : QString());
    return hab;
}

QString Criaturas::CodigoAtaque(const QString &base, bool fina)
{
    const bool corpo = base == QLatin1String("CC") || base == QLatin1String("TQ");
    if (corpo && fina)
        return QStringLiteral("DF");
    if (base == QLatin1String("AA") || base == QLatin1String("AD") || base == QLatin1String("TD") || fina)
        return QStringLiteral("D");
    if (corpo)
        return QStringLiteral("F");
    return QString();
}

int Criaturas::ModificadorAtaque(const QString &codigo, const std::array<int, 6> &mod)
{
    if (codigo == QLatin1String("DF"))
        return std::max(mod[0], mod[1]);
    if (codigo == QLatin1String("D"))
        return mod[1];
    return codigo == QLatin1String("F") ? mod[0] : 0;
}

int Criaturas::MelhoriaAtaque(const QString &texto, int &ataque)
{
    if (texto.trimmed() == QLatin1String("OP")) {
        ataque = 1;
        return 0;
    }
    const int n = Int(Uteis::DigitsOnly(texto));
    ataque = n;
    return n;
}

bool Criaturas::ArcoComposto(const TRegistroCriatura &item)
{
    const QString nome = item.value(QStringLiteral("ITEM"));
    return item.value(QStringLiteral("BASE")) == QLatin1String("AD") && nome.startsWith(QStringLiteral("Arco")) &&
           nome.contains(QStringLiteral("Composto")) && !item.value(QStringLiteral("BONUS")).contains(QStringLiteral("Reforçado"));
}

int Criaturas::ForcaNoDano(const TRegistroCriatura &item, int modForca, double multiplicador, int forcaArco)
{
    const QString base = item.value(QStringLiteral("BASE"));
    const bool forca = base == QLatin1String("CC") || base == QLatin1String("AA") ||
                       item.value(QStringLiteral("BONUS")).contains(QStringLiteral("Reforçado"));
    // A bow that is not composite takes a Strength penalty, never a bonus. A composite bow
    // takes no penalty and adds the bonus its rating allows, never raised by half for the two
    // hands; a bow with no rating is taken as made for its wielder.
    if (ArcoComposto(item))
        return forcaArco >= 0 ? std::clamp(modForca, 0, forcaArco) : std::max(0, modForca);
    const QString nome = item.value(QStringLiteral("ITEM"));
    if (!forca && base == QLatin1String("AD") && nome.startsWith(QStringLiteral("Arco")) && modForca < 0)
        return modForca;
    if (!forca || multiplicador <= 0)
        return 0;
    // Only a bonus is halved or raised by half (secondary attack, two hands); a penalty counts whole.
    if (modForca < 0)
        return modForca;
    // The fraction is dropped, as the game drops it.
    return int(modForca * multiplicador);
}

bool Criaturas::DadoModeloTm(const QString &idModelo, const QString &tamanho, QString &qtd, QString &dado, double &multiplicador)
{
    if (!TemDigito(idModelo))
        return false;
    const TRegistroCriatura tm = Linha(QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM modelo_tm WHERE ID_MOD = ? and TAMANHO = ?"),
                                       {qlonglong(Int(idModelo)), tamanho});
    if (tm.isEmpty())
        return false;
    if (Int(tm.value(QStringLiteral("QTD_DADO"))) != 0)
        qtd = tm.value(QStringLiteral("QTD_DADO")).trimmed();
    if (!tm.value(QStringLiteral("DADO")).trimmed().isEmpty())
        dado = tm.value(QStringLiteral("DADO")).trimmed();
    if (Real(tm.value(QStringLiteral("XFOR"))) != 0)
        multiplicador = Real(tm.value(QStringLiteral("XFOR")));
    return true;
}

bool Criaturas::TipoDeAtaqueServe(const QString &tipo, const QString &base)
{
    if (tipo == QLatin1String("ALL"))
        return true;
    if (tipo == QLatin1String("ACC"))
        return base == QLatin1String("CC");
    if (tipo == QLatin1String("AAD"))
        return base == QLatin1String("AD") || base == QLatin1String("TD");
    if (tipo == QLatin1String("AAR"))
        return base == QLatin1String("AA");
    if (tipo == QLatin1String("ATO"))
        return base == QLatin1String("TQ");
    if (tipo == QLatin1String("ATD"))
        return base == QLatin1String("TD");
    return false;
}

QString Criaturas::AtaquesIterativos(int ataque, int bba)
{
    QStringList serie{SinalAtaque(ataque)};
    for (int k = 1; k <= 3 && bba > 5 * k; ++k)
        serie << SinalAtaque(ataque - 5 * k);
    return serie.join(QLatin1Char('/'));
}

// The attack lines: the creature's and its templates' attack rows (the unarmed strike of a
// monk or of a creature that advances by class in front), the pane's two weapon slots
// replacing a row's weapon or adding one, and the summary's attack entries.
QString TMontaCriatura::Ataques(Construcao &c, int bba)
{
    TEstadoCriatura &e = EstadoCriatura();
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    const QString idM1 = e.idModelo1, idM2 = e.idModelo2;
    const auto talento = [&](const char *id) {
        return Uteis::ListContains(QLatin1String(id), e.listaTalentos, true, true, true);
    };
    QVector<TRegistroCriatura> linhas;
    if (TemDigito(idM1))
        linhas = Linhas(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? or ID_MOD = ? or ID_MOD = ? ORDER BY ORD"),
                        {qlonglong(Int(e.id)), qlonglong(Int(idM1)), qlonglong(Int(idM2))});
    else
        linhas = Linhas(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_MON = ? ORDER BY ORD"), {qlonglong(Int(e.id))});
    QVector<QPair<int, TRegistroCriatura>> numeradas;
    for (int i = 0; i < linhas.size(); ++i)
        numeradas.append({i + 1, linhas[i]});

    // The unarmed strike of a monk or of a creature that advances by class.
    if (e.idClasse == QLatin1String("9") || e.registro.value(QStringLiteral("PROG_CLAS")).trimmed() == QLatin1String("1")) {
        QString qtd = QStringLiteral("1"), dado = QStringLiteral("d3");
        if (e.idClasse == QLatin1String("9")) {
            // The monk table of a Medium monk: 1d6 at 1st-3rd, 1d8 at 4th-7th, 1d10 at
            // 8th-11th, 2d6 at 12th-15th, 2d8 at 16th-19th, 2d10 at 20th (index 0 is 1st).
            const int i = m_painel.NivelIndice();
            if (i >= 19)
                qtd = QStringLiteral("2"), dado = QStringLiteral("d10");
            else if (i >= 15)
                qtd = QStringLiteral("2"), dado = QStringLiteral("d8");
            else if (i >= 11)
                qtd = QStringLiteral("2"), dado = QStringLiteral("d6");
            else if (i >= 7)
                dado = QStringLiteral("d10");
            else if (i >= 3)
                dado = QStringLiteral("d8");
            else
                dado = QStringLiteral("d6");
        }
        const QString d = Uteis::DamageBySize(qtd, dado, QStringLiteral("Médio"), e.tamanho);
        const qsizetype pd = d.indexOf(QLatin1Char('d'));
        TRegistroCriatura r;
        r.insert(QStringLiteral("ID"), QStringLiteral("0"));
        r.insert(QStringLiteral("ORD"), QStringLiteral("1"));
        r.insert(QStringLiteral("ID_MON"), e.id);
        r.insert(QStringLiteral("TIPO"), QStringLiteral("Ataque:"));
        r.insert(QStringLiteral("ID_ARM"), QStringLiteral("727"));
        r.insert(QStringLiteral("BASE"), QStringLiteral("1"));
        r.insert(QStringLiteral("XFOR"), QStringLiteral("1"));
        r.insert(QStringLiteral("USA_BBA"), QStringLiteral("1"));
        r.insert(QStringLiteral("QTD_DADO"), pd > 0 ? d.left(pd) : QStringLiteral("1"));
        r.insert(QStringLiteral("DADO"), pd >= 0 ? d.mid(pd, 3) : QString());
        numeradas.prepend({0, r});
    }

    const TSlotArma encaixes[2] = {m_painel.Arma(1), m_painel.Arma(2)};
    const int tamanho = Int(c.tamanho.value(QStringLiteral("AC_CA")));
    // Weapon Finesse serves the light weapons and the three the feat names besides.
    const bool acuidade = talento("207");
    const auto fina = [acuidade](const TRegistroCriatura &item) {
        static const QStringList nomeadas{QStringLiteral("Florete"), QStringLiteral("Chicote"),
                                          QStringLiteral("Corrente com Cravos")};
        return acuidade && (item.value(QStringLiteral("CATEGORIA")) == QLatin1String("Leve") ||
                            nomeadas.contains(item.value(QStringLiteral("ITEM"))));
    };
    const bool arcano = idM1 == QLatin1String("46") || idM2 == QLatin1String("46");
        m_armas.clear();
    for (const TSlotArma &s : encaixes)
        if (s.indice >= 0)
            m_armas = Uteis::ListInsertSorted(s.arma, m_armas);

    static const QString kColunasItem = QStringLiteral(
        "SELECT ID, ITEM, QTDD, DANO, DECISIVO, MARGEM, BASE, BONUS, BENEFICIOS, CATEGORIA, TAMANHO FROM item WHERE ");
    // Each attack sums only its own weapon benefits; another owner's rows stay.
    const auto limpa = [] {
        Sql::Comando del = Regras::Banco().Prepara(
            QStringLiteral("delete from benmon where ID_PM = ? and (TIPO = '<AAC>' or TIPO = '<ADN>')"));
        del.bind(1, kDono);
        del.step();
    };
    // The weapon's benefits and those of the feats chosen for it, under the attack's number.
    // Weapon specialization's +2 is added by the damage step itself, once.
    const auto aplica = [&](const TRegistroCriatura &item, int n) {
        const QString origem = QStringLiteral("ATQ_") + QString::number(n);
        const QString b = item.value(QStringLiteral("BENEFICIOS")).trimmed();
        if (!b.isEmpty() && b != QLatin1String("."))
            Uteis::Beneficio_(b, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
        const QString nome = item.value(QStringLiteral("ITEM"));
        if (nome.isEmpty())
            return;
        for (const QStringList &t : e.talentos) {
            if (t.value(2) != nome || Int(t.value(0)) == 178 || !TemDigito(t.value(0)))
                continue;
            const QString bt = Uteis::FeatLookup(t.value(0).trimmed(), QStringLiteral("BENEFICIOS"), QString()).trimmed();
            if (!bt.isEmpty() && bt != QLatin1String("."))
                Uteis::Beneficio_(bt, QStringLiteral("MA"), QStringLiteral("BC"), origem, 0);
        }
    };
    const auto especializada = [&](const QString &nome) {
        for (const QStringList &t : e.talentos)
            if (Int(t.value(0)) == 178 && !nome.isEmpty() && t.value(2) == nome)
                return true;
        return false;
    };
    // Ability code and attack bonus; an attack kind with no ability leaves the code empty.
    const auto habilidade = [&](const TRegistroCriatura &item, int beneficios, QString &codigo) {
        codigo = Criaturas::CodigoAtaque(item.value(QStringLiteral("BASE")), fina(item));
        // A creature with no Strength score attacks in melee with its Dexterity.
        if (c.atributos[0] == 0 && (codigo == QLatin1String("F") || codigo == QLatin1String("DF")))
            codigo = QStringLiteral("D");
        return codigo.isEmpty() ? 0 : tamanho + bba + Criaturas::ModificadorAtaque(codigo, mod) + beneficios;
    };
    // Strength (its fraction dropped), damage benefits and enhancement, and weapon
    // specialization; the summary's part leaves Strength out.
    const auto dano = [&](const TRegistroCriatura &item, int n, double multiplicador, int melhoria, int &parteDano,
                          int forcaArco = -1) {
        const int beneficios = Uteis::SumBenefits(QStringLiteral("<ADN>"), QString::number(n), kDono, QStringLiteral("M"));
        parteDano = beneficios + melhoria;
        int modDano = Criaturas::ForcaNoDano(item, mod[0], multiplicador, forcaArco) + parteDano;
        if (especializada(item.value(QStringLiteral("ITEM")))) {
            modDano += 2;
            parteDano += 2;
        }
        return modDano;
    };
    const auto textoDano = [](int v) { return v == 0 ? QString() : SinalAtaque(v); };
    const auto melhoriaDe = &Criaturas::MelhoriaAtaque;

    // Worn items that always help a kind of attack (bracers of archery on the bows): their
    // attack and damage bonuses on each attack of that kind.
    QStringList vestidos;
    for (const TRegistroCriatura &w :
         Linhas(QStringLiteral("SELECT i.BENEFICIOS FROM monstro_item m JOIN item i ON i.ID = m.ID_ITEM WHERE m.ID_MON = ?"),
                {qlonglong(Int(e.id))})) {
        const QString b = w.value(QStringLiteral("BENEFICIOS"));
        if (b.startsWith(QStringLiteral("<BF>")) && !b.contains(QLatin1Char('@')) && b.contains(QStringLiteral("<TPA>")) &&
            (b.contains(QStringLiteral("<AC>")) || b.contains(QStringLiteral("<DN>"))))
            vestidos << b;
    }
    const auto vestidosNoAtaque = [&vestidos](const QString &base, int &ataque, int &dano) {
        ataque = dano = 0;
        for (const QString &b : vestidos)
            if (Criaturas::TipoDeAtaqueServe(Uteis::TagValue(QStringLiteral("<TPA>"), b), base)) {
                ataque += Int(Uteis::TagValue(QStringLiteral("<AC>"), b));
                dano += Int(Uteis::TagValue(QStringLiteral("<DN>"), b));
            }
    };

    QString resumo = QStringLiteral("<ATQ>");
    QString idSlot1 = QStringLiteral("000");
    int ultima = 0;
    for (const auto &numerada : numeradas) {
        const int n = numerada.first;
        const TRegistroCriatura &l = numerada.second;
        const auto v = [&](const char *col) { return l.value(QLatin1String(col)); };
        const QString nr = QString::number(n);
        limpa();
        TRegistroCriatura item = Linha(kColunasItem + QStringLiteral("ID = ?"), {qlonglong(Int(v("ID_ARM")))});
        const QString itemDaLinha = item.value(QStringLiteral("ID"));
        const bool natural = item.value(QStringLiteral("TAMANHO")) == QLatin1String("Natural");
        QString magico = v("MAGICO");
        QString entrada;
        if (!natural) {
            int slot = 0;
            if (n == encaixes[0].linha || (TemDigito(v("ID_ARM")) && Int(v("ID_ARM")) == Int(idSlot1)))
                slot = 1;
            else if (n == encaixes[1].linha)
                slot = 2;
            if (slot) {
                const TSlotArma &s = encaixes[slot - 1];
                if (s.indice == 0)
                    continue;   // "Nenhuma": the creature goes without this weapon
                if (s.indice >= 1) {
                    if (slot == 1)
                        idSlot1 = v("ID_ARM");
                    if (s.arma != item.value(QStringLiteral("ITEM")))
                        item = Linha(kColunasItem + QStringLiteral("ITEM = ?"), {s.arma});
                    magico = s.melhoria;
                    entrada = QStringLiteral("<AR") + nr + QStringLiteral(">|") + item.value(QStringLiteral("ID")) +
                              QStringLiteral("||BA|");
                }
            }
        }
        if (entrada.isEmpty())
            entrada = QStringLiteral("<AR") + nr + QStringLiteral(">|") + v("ID_ARM") + QStringLiteral("||") +
                      (v("USA_BBA").trimmed() == QLatin1String("1") ? QStringLiteral("BA") : v("BASE").trimmed()) +
                      QLatin1Char('|');
        ultima = n;
        const auto it = [&](const char *col) { return item.value(QLatin1String(col)); };
        if (!it("ITEM").isEmpty())
            m_armas = Uteis::ListInsertSorted(it("ITEM"), m_armas);
        aplica(item, n);

        QString codigo;
        int ataque = habilidade(item, Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M")), codigo);
        int parte = tamanho + Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M"));
        entrada += codigo + QLatin1Char('|');
        int melhoriaAtaque = 0;
        const int melhoria = melhoriaDe(magico, melhoriaAtaque);
        ataque += melhoriaAtaque;
        parte += melhoriaAtaque;
        if (v("BASE").trimmed() == QLatin1String("2")) {
            const int penalidade = natural && talento("648") ? 0 : natural && talento("81") ? -2 : -5;
            ataque += penalidade;
            parte += penalidade;
        }
        // The row's own composite bow with its Strength rating (FOR_ARCO): a wielder whose
        // Strength bonus falls short of the rating uses it at -2.
        int forcaArco = -1;
        if (it("ID") == itemDaLinha && Criaturas::ArcoComposto(item) && TemDigito(v("FOR_ARCO"))) {
            forcaArco = Int(v("FOR_ARCO"));
            if (mod[0] < forcaArco) {
                ataque -= 2;
                parte -= 2;
            }
        }
        if (arcano) {
            ataque += 15;
            parte += 15;
        }
        int ataqueVestido = 0, danoVestido = 0;
        vestidosNoAtaque(it("BASE").trimmed(), ataqueVestido, danoVestido);
        ataque += ataqueVestido;
        parte += ataqueVestido;
        entrada += QString::number(parte) + QLatin1Char('|');

        // Dice: a slot weapon's moved to the creature's size, a natural attack's own (or its
        // template's for "dx"); a weapon of no slot keeps its row's, as a natural attack does.
        QString qtd = Int(v("QTD_DADO")) != 0 ? v("QTD_DADO").trimmed() : it("QTDD");
        QString dado = !v("DADO").trimmed().isEmpty() ? v("DADO").trimmed() : it("DANO");
        double multiplicador = Real(v("XFOR"));
        const bool emSlot = !natural && !it("ITEM").isEmpty() &&
                            ((encaixes[0].indice >= 0 && encaixes[0].arma.contains(it("ITEM"))) ||
                             (encaixes[1].indice >= 0 && encaixes[1].arma.contains(it("ITEM"))));
        if (emSlot) {
            QString q, d;
            const QString tamanhoArma = it("ID") == itemDaLinha
                                            ? TamanhoDaArma(v("TAM_ARM"), e.registro.value(QStringLiteral("TAMANHO")), e.tamanho)
                                            : e.tamanho;
            if (DadoNaTabela(it("QTDD"), it("DANO"), it("TAMANHO"), tamanhoArma, q, d)) {
                qtd = q;
                dado = d;
                // The row's own weapon keeps the row's use of it (an off hand, two hands on a
                // one-handed weapon); a weapon the pane put in its place is used as its kind is.
                if (it("ID") != itemDaLinha || Real(v("XFOR")) <= 0)
                    multiplicador = it("CATEGORIA") == QStringLiteral("Duas Mãos") ? 1.5 : 1.0;
            }
        } else if (natural && dado.toLower().contains(QLatin1String("dx"))) {
            for (const QString &m : {idM1, idM2})
                if (Criaturas::DadoModeloTm(m, e.tamanho, qtd, dado, multiplicador))
                    break;
        } else if (natural && e.tamanho != e.registro.value(QStringLiteral("TAMANHO"))) {
            // A creature grown by its hit dice bites and claws with dice grown as much.
            QString q, d;
            if (DadoNaTabela(qtd, dado, e.registro.value(QStringLiteral("TAMANHO")), e.tamanho, q, d)) {
                qtd = q;
                dado = d;
            }
        }
        int parteDano = 0;
        const int modDano = dano(item, n, multiplicador, melhoria, parteDano, forcaArco) + danoVestido;
        parteDano += danoVestido;
        // A natural attack whose block prints a fixed figure (an octopus's arms only hold: "0";
        // a tiny viper's bite, "1 plus poison") keeps it at the head of the row's rider, with no
        // dice of the row's own: that figure is the damage, whatever the weapon's dice.
        QString rider = v("BONUS").trimmed();
        const QString danoFixo = natural ? Criaturas::DanoFixoLinha(v("QTD_DADO"), v("DADO"), rider, &rider) : QString();

        // The page line.
        const QString qtdAtaques = Int(v("QTD")) >= 2 ? v("QTD").trimmed() + QLatin1Char(' ') : QString();
        QString texto = qtdAtaques + it("ITEM") + (melhoria >= 1 ? QStringLiteral(" +") + QString::number(melhoria) : QString()) +
                        QLatin1Char(':');
        if (ataque < 0)
            texto += QLatin1Char(' ') + QString::number(ataque);
        else if (v("USA_BBA").trimmed() != QLatin1String("1"))
            texto = qtdAtaques + it("ITEM") + QStringLiteral(": +") + QString::number(ataque);
        else
            texto += QLatin1Char(' ') + AtaquesIterativos(ataque, bba);
        texto += QStringLiteral(" (Dano: ") + (danoFixo.isEmpty() ? qtd + dado + textoDano(modDano) : danoFixo);
        if (!danoFixo.isEmpty()) {
            texto += QLatin1Char(')');
        } else if (!it("MARGEM").trimmed().isEmpty()) {
            const int decisivo = std::max(1, Int(it("DECISIVO"), 1));
            const int critico = modDano < 0 ? modDano : modDano * decisivo;
            texto += QStringLiteral(" [") + it("MARGEM").trimmed() + QStringLiteral(": ") + QString::number(Int(qtd) * decisivo) +
                     dado + textoDano(critico) + QStringLiteral("])");
        } else {
            texto += QLatin1Char(')');
        }
        if (!rider.isEmpty())
            texto += QLatin1Char('(') + rider + QLatin1Char(')');
        texto.replace(QStringLiteral("))"), QStringLiteral(")"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), v("TIPO").trimmed().isEmpty() ? QStringLiteral("e") : v("TIPO"), texto);

        // The entry says what the line says: a fixed figure is the whole damage, with no
        // Strength, and the rider is what is left of the row's text beside it.
        if (!danoFixo.isEmpty())
            entrada += danoFixo + QLatin1Char('|') + Uteis::MoneyText(0, 1) + QLatin1Char('|') + rider;
        else
            entrada += QString::number(parteDano) + QLatin1Char('|') + Uteis::MoneyText(multiplicador, 1) + QLatin1Char('|') +
                       v("BONUS");
        entrada += QLatin1Char('|') + v("QTD").trimmed() + QStringLiteral("|</AR") + nr + QStringLiteral(">|");
        resumo += entrada;
    }

    // Weapons chosen in a slot that the creature's rows do not have: "ou" lines, numbered on
    // after the rows so that they never hide one.
    for (const TSlotArma &s : encaixes) {
        if (s.indice < 1 || s.linha != -1)
            continue;
        const int n = ++ultima;
        const QString nr = QString::number(n);
        limpa();
        const TRegistroCriatura item = Linha(kColunasItem + QStringLiteral("ITEM = ?"), {s.arma});
        const auto it = [&](const char *col) { return item.value(QLatin1String(col)); };
        aplica(item, n);
        QString codigo;
        int ataque = habilidade(item, Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M")), codigo);
        int parte = tamanho + Uteis::SumBenefits(QStringLiteral("<AAC>"), nr, kDono, QStringLiteral("M"));
        int melhoriaAtaque = 0;
        const int melhoria = melhoriaDe(s.melhoria, melhoriaAtaque);
        ataque += melhoriaAtaque;
        parte += melhoriaAtaque;
        if (arcano) {
            ataque += 15;
            parte += 15;
        }
        QString qtd = it("QTDD"), dado = it("DANO");
        if (it("TAMANHO") != e.tamanho) {
            QString q, d;
            if (DadoNaTabela(it("QTDD"), it("DANO"), it("TAMANHO"), e.tamanho, q, d))
                qtd = q, dado = d;
        }
        const double multiplicador = it("CATEGORIA") == QStringLiteral("Duas Mãos") ? 1.5 : 1.0;
        int parteDano = 0;
        const int modDano = dano(item, n, multiplicador, melhoria, parteDano);
        resumo += QStringLiteral("<AR") + nr + QStringLiteral(">|") + it("ID") + QStringLiteral("||BA|") + codigo +
                  QLatin1Char('|') + QString::number(parte) + QLatin1Char('|') + QString::number(parteDano) + QLatin1Char('|') +
                  Uteis::MoneyText(multiplicador, 1) + QStringLiteral("|||</AR") + nr + QStringLiteral(">|");

        QString texto = it("ITEM") + (melhoria >= 1 ? QStringLiteral(" +") + QString::number(melhoria) : QString()) +
                        QLatin1Char(':') + QLatin1Char(' ') + (ataque < 0 ? QString::number(ataque) : AtaquesIterativos(ataque, bba)) +
                        QStringLiteral(" (Dano: ") + qtd + dado + textoDano(modDano);
        if (!it("MARGEM").trimmed().isEmpty())
            texto += QStringLiteral(" [") + it("MARGEM").trimmed() + QLatin1Char('x') + QString::number(std::max(1, Int(it("DECISIVO"), 1))) +
                     QStringLiteral("])");
        else
            texto += QLatin1Char(')');
        texto.replace(QStringLiteral("))"), QStringLiteral(")"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("ou"), texto);
    }
    return resumo + QStringLiteral("</ATQ>");
}

// Grapple and the other manoeuvres: size, Strength and the action benefits.
void TMontaCriatura::Manobras(Construcao &c, int bba)
{
    const TEstadoCriatura &e = EstadoCriatura();
    const int forca = CriaturaRegras().modificadores[0];
    const int agarrar = Int(c.tamanho.value(QStringLiteral("AGARRAR")));
    const int atropelar = Int(c.tamanho.value(QStringLiteral("ATROPELAR")));
    const auto acao = [](const char *id) {
        return Uteis::SumBenefits(QStringLiteral("<AÇA>"), QLatin1String(id), kDono, QStringLiteral("M"));
    };
    const QString bipede = e.registro.value(QStringLiteral("BIPEDE")).trimmed();
    // Dwarves and four-legged creatures stand fast.
    const int estavel = c.racial.contains(QStringLiteral("Anão")) || bipede == QLatin1String("Q") || bipede == QLatin1String("R")
                            ? 4
                            : 0;
    const auto t = [](int v) { return Uteis::SignedText(v); };
    const QString texto = QStringLiteral("Agarrar/Agarrado: ") + t(bba + agarrar + forca + acao("14")) +
                          QStringLiteral(", Imobilizado: ") + t(bba + agarrar + forca + acao("48")) +
                          QStringLiteral(", Atropelado: ") + t(atropelar + forca + acao("89") + estavel) +
                          QStringLiteral(", Encontrão: ") + t(atropelar + forca + acao("95") + estavel) +
                          QStringLiteral(", Desarme: ") + t(bba + atropelar + forca + acao("94")) +
                          QStringLiteral(", Separar: ") + t(bba + atropelar + forca + acao("69"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Manobras Especiais:"), texto);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

// Special attacks, then the spell-like abilities by period and uses, then the spells by level.
QString Criaturas::TextoEspeciais(const QVector<QStringList> &especiais, const QString &aq)
{
    QString texto;
    for (const QStringList &l : especiais)
        if (l.value(1) == aq)
            texto += l.value(3).trimmed().isEmpty() ? l.value(2) + QStringLiteral(", ")
                                                    : l.value(2) + QLatin1Char(' ') + l.value(3) + QStringLiteral(", ");
    return texto;
}

void Criaturas::HabilidadesSimilares(const QVector<QStringList> &magicas, const QStringList &periodos, bool minusculas)
{
    if (magicas.isEmpty())
        return;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Habilidades Similares à Magias:"), QString());
    QVector<bool> escrita(magicas.size(), false);
    for (const QString &periodo : periodos) {
        for (int usos = 20; usos >= 0; --usos) {
            for (int i = 0; i < magicas.size(); ++i) {
                const QStringList &m = magicas.at(i);
                if (escrita.at(i) || m.value(5).trimmed() != QLatin1String("1"))
                    continue;
                const QString texto = m.value(2);
                if (!(minusculas ? texto.toLower() : texto).contains(periodo))
                    continue;
                const QString digitos = Uteis::DigitsOnly(texto);
                if ((digitos.isEmpty() ? 0 : digitos.toInt()) != usos || digitos.size() > 3)
                    continue;
                escrita[i] = true;
                const QString nome = NomePorId("magias", "MAGIA", Int(m.value(1)));
                QString valor = QStringLiteral(" (") + texto +
                                (TemDigito(m.value(3)) ? QStringLiteral(" NC: ") + m.value(3) + QLatin1Char(')')
                                                       : QStringLiteral(")"));
                if (!m.value(0).trimmed().isEmpty())
                    valor += QStringLiteral("(Org: ") + m.value(0) + QLatin1Char(')');
                Uteis::BuildPage(QStringLiteral("CampoValor"), nome, valor);
            }
        }
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

void Criaturas::MagiasPorNivel(const QVector<QStringList> &magicas, const std::array<int, 6> &mod)
{
    bool magias = false;
    for (const QStringList &m : magicas)
        magias = magias || m.value(5).trimmed() == QLatin1String("2");
    if (!magias)
        return;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Magias:"), QString());
    for (int nivel = 0; nivel <= 9; ++nivel) {
        QString texto;
        for (const QStringList &m : magicas) {
            if (m.value(5).trimmed() != QLatin1String("2") || !TemDigito(m.value(3)))
                continue;
            const qlonglong classe = Int(m.value(6)), magia = Int(m.value(1));
            const TRegistroCriatura n =
                Linha(QStringLiteral("SELECT NIVEL FROM magias_cla WHERE ID_CLA = ? and ID_MAG = ? LIMIT 1"), {classe, magia});
            if (n.isEmpty() || Int(n.value(QStringLiteral("NIVEL")), -1) != nivel)
                continue;
            // An ability other than the three casting ones adds nothing.
            const QString hab = m.value(4).trimmed();
            const int modHab = hab == QLatin1String("Carisma")        ? mod[5]
                               : hab == QStringLiteral("Inteligência") ? mod[3]
                               : hab == QLatin1String("Sabedoria")    ? mod[4]
                                                                      : 0;
            texto += NomePorId("magias", "MAGIA", magia) + QLatin1Char('(') + NomePorId("classe", "CLASSE", classe) +
                     QStringLiteral(" NC: ") + m.value(3) + QStringLiteral(" CD ") + QString::number(nivel + 10 + modHab) +
                     QStringLiteral("), ");
        }
        if (!texto.isEmpty())
            Uteis::BuildPage(QStringLiteral("CampoValor"),
                             nivel == 0 ? QStringLiteral("Truques de Nv 0: ")
                                        : QStringLiteral("Magias de Nv ") + QString::number(nivel) + QStringLiteral(": "),
                             texto);
    }
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

void TMontaCriatura::EspeciaisEMagias()
{
    TEstadoCriatura &e = EstadoCriatura();
    QString ataques = TextoEspeciais(e.especiais, QStringLiteral("A"));
    ataques.chop(2);
    e.ataquesEspeciais = ataques;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataques Especiais:"),
                     ataques.trimmed().isEmpty() ? QStringLiteral("-") : ataques);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    HabilidadesSimilares(e.magicas, PeriodosMagicas(), true);
    MagiasPorNivel(e.magicas, CriaturaRegras().modificadores);
}

Criaturas::TLinhasPericias Criaturas::LinhasPericias(QVector<QStringList> &t, const std::array<int, 6> &mod, const QString &dono,
                                                    int penalidade, int esconder, const std::function<int(int id, int graduacao)> &custo,
                                                    const QString &modo)
{
    TLinhasPericias r;
    for (QStringList &l : t)
        while (l.size() < 10)
            l << QString();
    const auto celula = [&t](int i, int col) { return i < t.size() ? t[i].value(col) : QString(); };
    // Synergies: 5 ranks give +2 to every skill the rules name, several sources adding up.
    for (QStringList &l : t)
        l[7].clear();
    for (int i = 0; i <= 54 && i < t.size(); ++i) {
        if (Int(celula(i, 3)) < 5 || !TemDigito(celula(i, 0)))
            continue;
        for (const TRegistroCriatura &s : Linhas(QStringLiteral("SELECT ID_PRC_SIN FROM sinergias WHERE ID_PRC_GRAD = ?"),
                                                 {qlonglong(Int(celula(i, 0)))}))
            for (QStringList &l : t)
                if (TemDigito(l[0]) && Int(l[0]) == Int(s.value(QStringLiteral("ID_PRC_SIN"))))
                    l[7] = QString::number(Int(l[7]) + 2);
    }
    static const QHash<QString, int> indice{{QStringLiteral("FORCA"), 0},        {QStringLiteral("DESTREZA"), 1},
                                            {QStringLiteral("CONSTITUICAO"), 2}, {QStringLiteral("INTELIGENCIA"), 3},
                                            {QStringLiteral("SABEDORIA"), 4},    {QStringLiteral("CARISMA"), 5}};
    static const QSet<int> comPenalidade{2, 4, 28, 35, 41, 44};
    for (int i = 1; i <= 54 && i < t.size(); ++i) {
        const QString graduacao = celula(i, 3), semGrad = Uteis::DigitsOnly(celula(i, 8));
        if (!TemDigito(graduacao) && semGrad == QLatin1String("1"))
            continue;
        if (!TemDigito(graduacao) && celula(i, 1).trimmed().isEmpty() && !TemDigito(celula(i, 0)))
            continue;   // an empty row of the table
        const int m = indice.contains(celula(i, 4).trimmed()) ? mod[indice.value(celula(i, 4).trimmed())] : 0;
        const int id = TemDigito(celula(i, 0)) ? Int(celula(i, 0)) : 0;
        int total = id >= 1 ? Int(graduacao) + Int(celula(i, 6)) + Int(celula(i, 7)) + m +
                                  Uteis::SumBenefits(QStringLiteral("<PRC>"), QString::number(id), dono, modo)
                            : m;
        if (id == 29)
            total += esconder;   // Hide by the size
        if (id >= 1)
            r.resumo += QString::number(id) + QLatin1Char(':') + QString::number(total) + QLatin1Char(']');
        if (comPenalidade.contains(id))
            total -= penalidade;
        if (!celula(i, 1).trimmed().isEmpty())
            r.partes += celula(i, 1) + (total < 1 ? QStringLiteral(" ") : QStringLiteral(" +")) + QString::number(total) +
                        QStringLiteral(", ");
        if (TemDigito(graduacao))
            r.lista += celula(i, 1) + QLatin1Char(' ') + QString::number(total) + QStringLiteral(", ");
        r.gastos += custo(id, Int(graduacao));
    }
    return r;
}

int Criaturas::PontosPericiaDisponiveis(const TEstadoCriatura &e, int dvRaciais, int intMod)
{
    int disponiveis = 0;
    if (TemDigito(e.idClasse) && e.niveisClasse >= 1) {
        const int porNivel = Int(e.registroClasse.value(QStringLiteral("PRC_NIV")), 1);
        const bool um = Int(e.idClasse) == 1;
        disponiveis += std::max(1, (porNivel + intMod + (um ? 4 : 0)) * 4);
        disponiveis += (e.niveisClasse - 1) * std::max(1, porNivel + intMod + (um ? 1 : 0));
    }
    if (dvRaciais >= 1)
        disponiveis += std::max(dvRaciais, (Int(e.registroTipo.value(QStringLiteral("PRC")), 1) + intMod) * dvRaciais);
    return disponiveis;
}

// The skills line with its synergies, the points spent and available, and the summary's
// skill tag (totals without the armour-check penalty).
QString TMontaCriatura::Pericias(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    QString resumo = QStringLiteral("<PRC>]");
    QVector<QStringList> *tabela = m_painel.Pericias();
    if (!tabela) {
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Perícias:"), QString());
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        return resumo + QStringLiteral("</PRC>");
    }
    const bool porClasse = c.dvRaciais < 1 && e.niveisClasse >= 1;
    const TLinhasPericias linhas = LinhasPericias(*tabela, mod, kDono, std::abs(m_valores.penalidade), 0, [&](int id, int g) {
        if (!porClasse || g == 0)
            return g;
        return Linhas(QStringLiteral("SELECT ID FROM classe_prc WHERE ID_CLA = ? AND ID_PRC = ? AND DE_CLASSE = 1 LIMIT 1"),
                      {qlonglong(Int(e.idClasse)), qlonglong(id)})
                       .isEmpty()
                   ? 2 * g
                   : g;
    });
    resumo += linhas.resumo;
    QString partes = linhas.partes;
    const int gastos = linhas.gastos;
    resumo += QStringLiteral("</PRC>");

    const int disponiveis = PontosPericiaDisponiveis(e, c.dvRaciais, mod[3]);
    m_painel.MostraPontosPericia(c.atributos[3] == 0
                                     ? QStringLiteral("(0/0)")
                                     : QLatin1Char('(') + QString::number(gastos) + QLatin1Char('/') + QString::number(disponiveis) +
                                           QLatin1Char(')'));
    partes.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Perícias:"), partes);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    return resumo;
}

// Special qualities (damage reduction and spell resistance first) and feats; hands back
// the summary's RD, RM and RCA tags.
QString TMontaCriatura::QualidadesETalentos(Construcao &)
{
    TEstadoCriatura &e = EstadoCriatura();
    QString resumo, qualidades;
    const QString rd = e.rd();
    if (!rd.isEmpty()) {
        qualidades += QStringLiteral("Redução de Dano ") + rd + QStringLiteral(", ");
        if (TemDigito(rd))
            resumo += QStringLiteral("<RD>") + rd + QStringLiteral("</RD>");
    }
    if (e.rm >= 1) {
        qualidades += QStringLiteral("Resistência a Magia ") + QString::number(e.rm) + QStringLiteral(", ");
        resumo += QStringLiteral("<RM>") + QString::number(e.rm) + QStringLiteral("</RM>");
    }
    if (e.regeneracao >= 1)
        resumo += QStringLiteral("<RCA>") + QString::number(e.regeneracao) + QStringLiteral("</RCA>");
    qualidades += TextoEspeciais(e.especiais, QStringLiteral("Q"));
    e.qualidadesEspeciais = qualidades;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Qualidades Especiais:"),
                     qualidades.trimmed().isEmpty() ? QStringLiteral("-") : qualidades);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));

    LinhaTalentos(e.talentos);
    return resumo;
}

void Criaturas::LinhaTalentos(const QVector<QStringList> &talentos)
{
    QString texto;
    for (const QStringList &t : talentos) {
        if (t.value(1).trimmed().isEmpty())
            continue;
        texto += t.value(2).trimmed().isEmpty() ? t.value(1) + QStringLiteral(", ")
                                                : t.value(1) + QStringLiteral(" (") + t.value(2) + QStringLiteral("), ");
    }
    texto.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Talentos:"), texto);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

QString Criaturas::TextoTesouros(const TRegistroCriatura &registro)
{
    const auto v = [&registro](const char *col) { return registro.value(QString::fromLatin1(col)).trimmed(); };
    QString tesouros;
    const auto parte = [&tesouros](const QString &valor, const char *nenhum, const char *de) {
        if (valor == QLatin1String("Nenhum"))
            tesouros += QString::fromUtf8(nenhum);
        else if (!valor.isEmpty())
            tesouros += valor + QString::fromUtf8(de);
    };
    parte(v("MOEDAS"), "Nenhuma Moeda, ", " de Moedas, ");
    parte(v("BENS"), "Nenhum Bem, ", " de Bens, ");
    parte(v("ITENS"), "Nenhum Item, ", " de Itens, ");
    if (!v("TESOUROS").isEmpty())
        tesouros += v("TESOUROS") + QStringLiteral(", ");
    tesouros.chop(2);
    return tesouros;
}

QString Criaturas::TextoProgressao(const TRegistroCriatura &registro)
{
    const auto v = [&registro](const char *col) { return registro.value(QString::fromLatin1(col)).trimmed(); };
    QString progressao;
    if (!v("PROG1_DE").isEmpty())
        progressao = v("PROG1_DE") + QStringLiteral(" a ") + v("PROG1_A") + QLatin1Char(' ') + v("TAMANHO");
    if (!v("PROG2_DE").isEmpty())
        progressao += (progressao.isEmpty() ? QString() : QStringLiteral(", ")) + v("PROG2_DE") + QStringLiteral(" a ") +
                      v("PROG2_A") + QLatin1Char(' ') + v("PROG2_TM");
    if (v("PROG_CLAS") == QLatin1String("1"))
        progressao += progressao.isEmpty() ? QStringLiteral("Conforme a classe de personagem")
                                           : QStringLiteral(" ou Conforme a classe de personagem");
    return progressao;
}

void Criaturas::LinhasOrigem(const TRegistroCriatura &registro, const QString &ambiente, const QString &clima,
                             const QString &organizacao)
{
    const QString idPlano = registro.value(QStringLiteral("ID_PLN")).trimmed();
    const QString plano = TemDigito(idPlano) ? NomePorId("planos", "PLANO", Int(idPlano)) : QString();
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Plano de Origem:"), plano);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ambiente / Clima:"), ambiente + QLatin1Char('/') + clima);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Organização:"), organizacao);
}

QString Criaturas::TextoCarga(const TRegistroCriatura &tamanho, bool quatroPatas, int forca)
{
    bool ok = false;
    double fator = tamanho.value(quatroPatas ? QStringLiteral("QUADRUPEDES") : QStringLiteral("CARGA"))
                       .trimmed()
                       .replace(QLatin1Char(','), QLatin1Char('.'))
                       .toDouble(&ok);
    if (!ok)
        fator = 1;
    const TRegistroCriatura carga =
        Linha(QStringLiteral("SELECT DD35_LEVE, DD35_MEDIA, DD35_PESADA FROM carga WHERE FORCA = ?"), {qlonglong(forca)});
    const auto kg = [&](const char *col, double vezes) {
        bool lido = false;
        double n = carga.value(QString::fromLatin1(col)).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lido);
        if (!lido)
            n = 999;
        return Uteis::FormatDecimal(QString(), QStringLiteral("V"), n * fator * vezes);
    };
    return QStringLiteral("Leve até ") + kg("DD35_LEVE", 1) + QStringLiteral("Kg | Média até ") + kg("DD35_MEDIA", 1) +
           QStringLiteral("Kg | Pesada até ") + kg("DD35_PESADA", 1) + QStringLiteral("Kg | Erguer até ") +
           kg("DD35_PESADA", 2) + QStringLiteral("Kg | Empurrar até ") + kg("DD35_PESADA", 5) + QStringLiteral("Kg");
}

// A zombie's or a skeleton's challenge hangs on its hit dice alone: the template's row for
// them replaces the creature's own, its advancement's and its class levels'. The first
// template with a row wins.
std::optional<double> TMontaCriatura::NdPorDadosVida(const Construcao &c)
{
    const TEstadoCriatura &e = EstadoCriatura();
    double dv = c.dvRaciais + e.niveisClasse;
    if (e.niveisClasse == 0 && c.textoDv.contains(QLatin1Char('/')))
        dv = Bestiario::LeND(c.textoDv);   // a half die, "1/2"
    for (const QString &id : {e.idModelo1, e.idModelo2}) {
        if (!TemDigito(id))
            continue;
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ND FROM modelo_nd WHERE ID_MOD = ? and DV_I <= ? and DV_F >= ? ORDER BY DV_I"));
        q.bind(1, qlonglong(Int(id))).bind(2, dv).bind(3, dv);
        if (q.step() && !q.nulo(0))
            return Real(RecordText::SqliteValue(q.handle(), 0));
    }
    return std::nullopt;
}

// Plane, environment, organisation, challenge, treasure, alignment, advancement and
// level adjustment.
void TMontaCriatura::Ecologia(Construcao &c, const QString &t1, const QString &t2)
{
    TEstadoCriatura &e = EstadoCriatura();
    LinhasOrigem(e.registro, c.ambiente, c.clima, c.organizacao);
    const std::optional<double> ndModelo = NdPorDadosVida(c);
    if (ndModelo)
        e.nd = *ndModelo;
    // Challenge: above 1, a whole number (halves to even), which the save handlers read.
    if (e.nd > 1)
        e.nd = ArredondaPar(e.nd);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Nível de Desafio:"), Bestiario::TextoND(e.nd));
    const QString tesouros = TextoTesouros(e.registro);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tesouros:"), tesouros);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tendência:"),
                     c.tendencia + QLatin1Char(' ') + t1 + QLatin1Char('/') + t2);
    const QString progressao = TextoProgressao(e.registro);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Progressão:"), progressao);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ajuste de Nível:"), QString::number(c.ajuste));
}

// What the creature carries, lifts and pushes by its Strength; incorporeal and aerial
// creatures ("I", "A") have no load.
void TMontaCriatura::Carga(Construcao &c)
{
    const QString bipede = EstadoCriatura().registro.value(QStringLiteral("BIPEDE")).trimmed();
    if (bipede == QLatin1String("I") || bipede == QLatin1String("A"))
        return;
    const bool quatroPatas = bipede == QLatin1String("Q") || bipede == QLatin1String("R");
    const QString texto = TextoCarga(c.tamanho, quatroPatas, c.atributos[0]);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Carga: "), texto);
}

namespace {

// A text's lines with something on them.
QStringList LinhasDoTexto(const QString &texto)
{
    QStringList r;
    for (const QString &l : QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty())
            r << l;
    return r;
}

// A description line whose head, up to the character after the first mark, is bold:
// written as a label and its value, both escaped.
void LinhaDescricao(const QString &linha, const QStringList &marcas)
{
    for (const QString &marca : marcas) {
        const qsizetype i = linha.indexOf(marca);
        if (i < 0)
            continue;
        const qsizetype fim = std::min(linha.size(), i + marca.size() + 1);
        Uteis::BuildPage(QStringLiteral("CampoValor"), linha.left(fim).trimmed(), linha.mid(fim).trimmed());
        return;
    }
    Uteis::BuildPage(QStringLiteral("LinhaSimples"), linha);
}

TRegistroCriatura Talento(qlonglong id)
{
    return Linha(QStringLiteral("SELECT TALENTO, DESCRICAO FROM talento WHERE ID = ?"), {id});
}

}

void Criaturas::DescricoesTalentos(const QVector<QStringList> &talentos)
{
    const auto negrito = [](const QString &t) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), t);
    };
    bool primeiro = true;
    QSet<int> descritos;
    for (const QStringList &t : talentos) {
        // A feat taken twice (Fury at two levels) is described once.
        if (!TemDigito(t.value(0)) || descritos.contains(Int(Uteis::DigitsOnly(t.value(0)))))
            continue;
        descritos.insert(Int(Uteis::DigitsOnly(t.value(0))));
        QString d = Talento(Int(Uteis::DigitsOnly(t.value(0)))).value(QStringLiteral("DESCRICAO"));
        if (const qsizetype corte = d.indexOf(QStringLiteral("----")); corte >= 0)
            d.truncate(corte);
        if (d.trimmed().isEmpty())
            continue;
        if (primeiro)
            negrito(QStringLiteral("Descrições dos Talentos:"));
        primeiro = false;
        Uteis::BuildPage(QStringLiteral("CampoValor"), t.value(1), d.trimmed());
    }
}

void Criaturas::DescricoesClasse(const TEstadoCriatura &e)
{
    const auto negrito = [](const QString &t) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), t);
    };
    if (TemDigito(e.idClasse)) {
        negrito(QStringLiteral("Descrições da Classe:"));
        const QString classe = e.registroClasse.value(QStringLiteral("CLASSE"));
        const QString marca = QStringLiteral("----") + classe + QStringLiteral("----");
        for (const TRegistroCriatura &r : Linhas(QStringLiteral("SELECT DISTINCT ID_TAL FROM classe_niv_tal WHERE ID_CLA = ? "
                                                                "AND ID_TAL IS NOT NULL ORDER BY ID_TAL"),
                                                 {qlonglong(Int(e.idClasse))})) {
            const TRegistroCriatura tal = Talento(Int(r.value(QStringLiteral("ID_TAL"))));
            QString d = tal.value(QStringLiteral("DESCRICAO"));
            if (const qsizetype i = d.indexOf(marca); i >= 0) {
                d = d.mid(i);
                const qsizetype nl = d.indexOf(QLatin1Char('\n'));
                d = nl < 0 ? QString() : d.mid(nl + 1);
                if (const qsizetype fim = d.indexOf(QStringLiteral("----")); fim >= 0)
                    d.truncate(fim);
            }
            Uteis::BuildPage(QStringLiteral("CampoValor"), tal.value(QStringLiteral("TALENTO")) + QLatin1Char(':'), d.trimmed());
        }
    }
}

// The descriptions of the creature, its feats, class, templates, type and subtypes.
void TMontaCriatura::Descricoes(Construcao &c)
{
    const TEstadoCriatura &e = EstadoCriatura();
    const auto negrito = [](const QString &t) {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("LinhaNegrito"), t);
    };
    if (!c.descricao.trimmed().isEmpty()) {
        negrito(QStringLiteral("Descrições da Criatura:"));
        for (const QString &l : LinhasDoTexto(c.descricao))
            LinhaDescricao(l, {QStringLiteral("):"), QStringLiteral("Magia:"), QStringLiteral("Magias:")});
    }

    DescricoesTalentos(e.talentos);
    DescricoesClasse(e);

    for (const TRegistroCriatura *m : {&e.registroModelo1, &e.registroModelo2}) {
        const QString d = m->value(QStringLiteral("DESCRICAO"));
        if (d.trimmed().isEmpty())
            continue;
        negrito(QStringLiteral("Descrições do Modelo ") + m->value(QStringLiteral("MODELO")) + QLatin1Char(':'));
        for (const QString &l : LinhasDoTexto(d))
            Uteis::BuildPage(QStringLiteral("LinhaSimples"), l);
    }

    if (!e.registroTipo.value(QStringLiteral("DESCRICAO")).trimmed().isEmpty()) {
        negrito(QStringLiteral("Descrições do Tipo ") + e.registroTipo.value(QStringLiteral("NOME")) + QLatin1Char(':'));
        for (const QString &l : LinhasDoTexto(e.registroTipo.value(QStringLiteral("DESCRICAO"))))
            LinhaDescricao(l, {QStringLiteral(":")});
    }

    if (!c.subtipos.trimmed().isEmpty()) {
        negrito(QStringLiteral("Descrições dos SubTipos:"));
        for (const QString &sub : c.subtipos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QString nome = Uteis::StripAccents(sub.trimmed()).toLower();
            nome.replace(QStringLiteral("tanar'ri"), QStringLiteral("Tanarri"));
            const TRegistroCriatura t = Linha(QStringLiteral("SELECT DESCRICAO FROM tipo WHERE BUSCA = ? LIMIT 1"), {nome});
            Uteis::BuildPage(QStringLiteral("CampoValor"), Uteis::ProperCase(nome) + QLatin1Char(':'),
                             t.value(QStringLiteral("DESCRICAO")));
        }
    }
}

void TMontaCriatura::Pagina(Construcao &c)
{
    TEstadoCriatura &e = EstadoCriatura();
    const std::array<int, 6> &mod = CriaturaRegras().modificadores;
    const QString idM1 = e.idModelo1, idM2 = e.idModelo2;
    m_valores = TValoresPagina();

    // Header.
    static const QStringList comSexo{QStringLiteral("Humanoide"), QStringLiteral("Fada"), QStringLiteral("Gigante"),
                                     QStringLiteral("Humanoide Monstruoso")};
    const QString sexo = comSexo.contains(c.tipo)
                             ? (m_painel.Feminino() ? QStringLiteral("(Sexo: F)") : QStringLiteral("(Sexo: M)"))
                             : QString();
    const QString sub = c.subtipos.trimmed().isEmpty() ? QString() : QStringLiteral(" - ") + c.subtipos;
    const QString dado = m_painel.NomeDado();
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    if (!dado.trimmed().isEmpty()) {
        Uteis::BuildPage(QStringLiteral("Titulo"), dado);
        Uteis::BuildPage(QStringLiteral("Centro"),
                         c.nome + QStringLiteral(", ") + c.tipo + QStringLiteral(" (") + e.tamanho + sub + QLatin1Char(')') + sexo);
        m_valores.titulo = dado + QStringLiteral(" (") + c.nome + QStringLiteral(", ") + c.tipo + QStringLiteral(" (") +
                           e.tamanho + QStringLiteral("))");
    } else {
        Uteis::BuildPage(QStringLiteral("Titulo"), c.nome);
        Uteis::BuildPage(QStringLiteral("Centro"), c.tipo + QStringLiteral(" (") + e.tamanho + sub + QLatin1Char(')') + sexo);
        m_valores.titulo = QLatin1Char(' ') + c.tipo + QStringLiteral(" (") + e.tamanho + QLatin1Char(')');
    }

    // The picture, beside the lines.
    bool daCampanha = false;
    const QString imagem = m_painel.Imagem(e.id, idM1, daCampanha);
    if (daCampanha)
        m_painel.MostraImagemCampanha(imagem);
    if (!imagem.isEmpty())
        Uteis::BuildPage(QStringLiteral("Imagem"), imagem);

    // Hit dice and hit points.
    const QString texto = Criaturas::TextoDadosVida(c.dvRaciais, c.dado, e.niveisClasse, c.dadoClasse, mod[2]);
    const int dados = c.dvRaciais + e.niveisClasse;
    const bool maximo = m_painel.PvMaximo();
    // The catalogue's challenge already counts the catalogue's own class levels (a goblin
    // warrior 1 is 1/3): only the levels added on top of them raise it.
    const int niveisCatalogo =
        e.idClasse.trimmed() == e.registro.value(QStringLiteral("ID_CLA")).trimmed()
            ? std::max(0, Int(e.registro.value(QStringLiteral("NIV_CLA")), 0))
            : 0;
    e.nd += std::max(0, e.niveisClasse - niveisCatalogo);
    const bool arcanoPv = idM1 == QLatin1String("46") || idM2 == QLatin1String("46");
    const int soma = Criaturas::SomaDadosVida(c.dvRaciais, c.dado, e.niveisClasse, c.dadoClasse,
                                              maximo || arcanoPv || idM1 == QLatin1String("45") || idM2 == QLatin1String("45"),
                                              maximo || arcanoPv);
    e.pv = soma + dados * mod[2] + Uteis::SumBenefits(QStringLiteral("<PV>"), QStringLiteral("1"), kDono, QStringLiteral("M"));
    QString linhaDv = texto + QStringLiteral(" (") + QString::number(e.pv) + QStringLiteral(" PV)");
    linhaDv.replace(QLatin1String("dd"), QLatin1String("d"));   // a class die stored as "d10"
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Dados de Vida:"), linhaDv);

    // Initiative.
    m_valores.iniBeneficios = Uteis::SumBenefits(QStringLiteral("<INI>"), QStringLiteral("1"), kDono, QStringLiteral("M"));
    const int iniciativa = mod[1] + m_valores.iniBeneficios;
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Iniciativa:"), QString::number(iniciativa));

    // Armour class.
    const int acCa = Int(c.tamanho.value(QStringLiteral("AC_CA")));
    // A creature with no Dexterity score cannot move out of harm's way: -5, as with Dexterity 1.
    int modDes = c.atributos[1] == 0 ? -5 : mod[1];
    // Worn armour lets through no more Dexterity than its maximum.
    if (modDes > 0 && !c.a.armadura.isEmpty()) {
        const QString maximo =
            Linha(QStringLiteral("SELECT DESTREZA FROM item WHERE ITEM = ?"), {c.a.armadura}).value(QStringLiteral("DESTREZA")).trimmed();
        if (!maximo.isEmpty())
            modDes = std::min(modDes, Int(maximo));
    }
    int ca = acCa + modDes + Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), kDono, QStringLiteral("M")) + 10;
    const QString detalhe = EstadoBeneficios().detalheBonus;
    int toque = acCa + modDes + 10;
    int surpresa = acCa + 10 + (modDes < 0 ? modDes : 0);
    QString partes = Criaturas::PartesBeneficiosCA(detalhe, toque, surpresa);
    const bool monge = e.idClasse == QLatin1String("9") && mod[4] >= 1;
    if (monge) {
        // A monk keeps his Wisdom when caught flat-footed.
        ca += mod[4];
        toque += mod[4];
        surpresa += mod[4];
    }
    partes += Criaturas::PartesTamanhoDes(acCa, modDes);
    if (monge)
        partes += QLatin1Char('+') + QString::number(mod[4]) + QStringLiteral(" Sab, ");
    // The monk's own bonus, +1 at 5th level and +1 every five levels after, unarmoured and
    // without a shield; it stands against touch attacks and when caught flat-footed.
    const int bonusMonge = e.idClasse == QLatin1String("9") && c.a.armadura.isEmpty() && m_painel.EscudoIndice() < 1
                               ? (m_painel.NivelIndice() + 1) / 5
                               : 0;
    if (bonusMonge > 0) {
        ca += bonusMonge;
        toque += bonusMonge;
        surpresa += bonusMonge;
        partes += QLatin1Char('+') + QString::number(bonusMonge) + QStringLiteral(" Monge, ");
    }
    QString idArmadura;
    QString deslocaArmadura;
    // The speed the armour slows, named beside the slowed one.
    const QString terraBase = Num(Real(e.movimento().value(2).value(0)));
    m_valores.penalidade =
        Criaturas::ArmaduraVestida(c.a.armadura, c.a.bonus, c.racial, ca, surpresa, partes, idArmadura, deslocaArmadura);
    const bool arcano = idM1 == QLatin1String("46") || idM2 == QLatin1String("46");
    QString idEscudo;
    if (m_painel.EscudoIndice() >= 1 || arcano) {
        TRegistroCriatura esc;
        if (m_painel.EscudoIndice() >= 1)
            esc = Linha(QStringLiteral("SELECT ID, BONUS, DESLOCA, PENALIDADE FROM item WHERE ITEM = ?"), {m_painel.Escudo()});
        idEscudo = esc.value(QStringLiteral("ID"));
        int b = 0;
        if (m_painel.EscudoBonusIndice() < 0) {
            if (!esc.isEmpty()) {
                b = Int(esc.value(QStringLiteral("BONUS")));
                partes += QLatin1Char('+') + esc.value(QStringLiteral("BONUS")) + QLatin1Char(' ') + m_painel.Escudo() + QStringLiteral(", ");
            } else {
                b = 4;
                partes += QStringLiteral("+4 Escudo Arcano, ");
            }
        } else {
            b = Int(esc.value(QStringLiteral("BONUS"))) + Int(Uteis::DigitsOnly(m_painel.EscudoBonus()));
            partes += QLatin1Char('+') + QString::number(b) + QLatin1Char(' ') + m_painel.Escudo() + QLatin1Char(' ') +
                      m_painel.EscudoBonus() + QStringLiteral(", ");
        }
        ca += b;
        // A shield still guards a creature caught flat-footed.
        surpresa += b;
        m_valores.penalidade += Int(esc.value(QStringLiteral("PENALIDADE")));
        if (esc.value(QStringLiteral("DESLOCA")) == QLatin1String("Reduz") && c.racial != QStringLiteral("Anão")) {
            CriaturaRegras().deslocamentoReduzido = true;
            Uteis::RacialSpeedRule(QStringLiteral("M"));
        }
    }
    Criaturas::ItensCA(e.id, idArmadura, idEscudo, m_painel.EscolheDefesas(), ca, toque, surpresa, partes);
    partes.chop(2);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("CA:"),
                     QString::number(ca) + QStringLiteral(" (") + partes + QStringLiteral("), Toque ") + QString::number(toque) +
                         QStringLiteral(", Surpresa ") + QString::number(surpresa));
    m_valores.ca = ca;
    m_valores.toque = toque;
    m_valores.surpresa = surpresa;
    m_valores.caTropa = ca - mod[1];
    m_valores.toqueTropa = toque - mod[1];
    m_valores.surpresaTropa = surpresa;
    if (e.idClasse == QLatin1String("9") && mod[4] >= 1) {
        m_valores.caTropa -= mod[4];
        m_valores.toqueTropa -= mod[4];
    }
    // The rules write the class die "d12"; a text that is no single die gives a d8.
    QString dc = c.dadoClasse.trimmed();
    if (dc.startsWith(QLatin1Char('d'), Qt::CaseInsensitive))
        dc.remove(0, 1);
    m_valores.dadoClasse = dc.isEmpty() || Uteis::DigitsOnly(dc) != dc || dc.toInt() < 1 ? 8 : dc.toInt();

    // Speeds.
    QString desl = Criaturas::TextoDeslocamento(e.movimento());
    if (deslocaArmadura == QLatin1String("Reduz"))
        desl += QStringLiteral(" (usando ") + c.a.armadura + QStringLiteral(", deslocamento base ") + terraBase +
                QStringLiteral("m)");
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Deslocamento:"), desl);

    // Space, saves, abilities.
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Espaço/Alcance:"), Num(Real(c.espaco)) + QLatin1Char('/') + Num(Real(c.alcance)));
    // A creature with no Dexterity score cannot move: it fails every Reflex save.
    const QString reflexos = c.atributos[1] == 0 ? QStringLiteral("-") : ComSinal(c.salvas[1]);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Testes de Resistência:"),
                     QStringLiteral("Fort %1; Ref %2; Von %3").arg(ComSinal(c.salvas[0]), reflexos, ComSinal(c.salvas[2])));
    const QString hab = Criaturas::LinhaHabilidades(c.atributos);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Habilidades:"), hab);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    const int bba = int(CriaturaRegras().bba);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataque Base:"), QString::number(bba));
    Manobras(c, bba);
    EspeciaisEMagias();
    const QString ataques = Ataques(c, bba);

    const QString pericias = Pericias(c);
    const QString defesas = QualidadesETalentos(c);

    const QString t1 = m_painel.Tendencia1(), t2 = m_painel.Tendencia2();
    Ecologia(c, t1, t2);
    Carga(c);
    Descricoes(c);
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Fonte:"), c.fonte);
    m_painel.HabilitaTendencias(c.tendencia != QLatin1String("Sempre") || m_painel.Regra());

    // The summary's defence tags.
    e.resumo += QStringLiteral("<PV>") + QString::number(e.pv) + QStringLiteral("</PV>");
    if (maximo)
        e.resumo += QStringLiteral("<PVMAX>");
    e.resumo += QStringLiteral("<INI>%1</INI><CA>%2 T:%3 S:%4</CA><BBA>%5</BBA>")
                    .arg(iniciativa)
                    .arg(ca)
                    .arg(toque)
                    .arg(surpresa)
                    .arg(bba);
    e.resumo += ataques + pericias + defesas;
    e.resumo += QStringLiteral("<TEN>") + t1 + QLatin1Char('/') + t2 + QStringLiteral("</TEN>");

    m_html = Uteis::FecharPagina();
    m_pagina.CarregaComImagens(m_html, imagem.isEmpty() ? QStringList() : QStringList{imagem});
}
