#pragma once
// What the stat-block builder's files share: the row readers and number helpers of one
// build, and the values one build hands from step to step. Only MontaCriatura*.cpp include it.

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

namespace {

const QString kDono = QStringLiteral("Mon_0");

// Whole number of a text; the default when it is not one.
int Int(const QString &t, int padrao = 0)
{
    return Criaturas::NumeroCriatura(t, padrao);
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


TRegistroCriatura Linha(const QString &sql, const QVariantList &valores = {})
{
    const auto r = Linhas(sql, valores);
    return r.isEmpty() ? TRegistroCriatura() : r.first();
}

const char *const kColAtributo[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
const char *const kColModo[6] = {"FOR_MOD", "DES_MOD", "CON_MOD", "INT_MOD", "SAB_MOD", "CAR_MOD"};

QString Num(double v)
{
    return Criaturas::TextoReal(v);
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
    bool semClasse = false;   // a template took the class levels away
    bool semMente = false;    // a template took the Intelligence away
};
