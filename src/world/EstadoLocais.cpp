/*
 * Decides what the places window does for each menu button, without doing it: every function reads
 * the state and answers a step, with an action and at times a message. The opener's name fixes the
 * mode at construction, and ids are judged through Numero, where 0 means nothing chosen.
 */
#include "EstadoLocais.h"

namespace Locais {

namespace {

QString EstadoS(const char *s) { return QString::fromUtf8(s); }

}

// Any opener not named here, an empty one included, gets the editing mode.
TModo ModoDe(const QString &chamador)
{
    return chamador == QLatin1String("FrmPersona") || DaLoja(chamador) ? TModo::Consulta : TModo::Edicao;
}

bool DaLoja(const QString &chamador)
{
    return chamador == QLatin1String("FrmItens") || chamador == QLatin1String("Venda");
}

// One digit anywhere is enough: "a1" passes here although Numero reads it as 0.
bool TemDigito(const QString &id)
{
    for (const QChar c : id)
        if (c.isDigit())
            return true;
    return false;
}

// Text that is empty, not wholly numeric or too large gives 0, the same as "0".
qint64 Numero(const QString &id)
{
    bool ok = false;
    const qint64 v = id.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Travel is kept in the city id itself, as one of two reserved numbers.
bool Viajando(const QString &idCidade)
{
    const qint64 v = Numero(idCidade);
    return v == kEstrada || v == kBarco;
}

TEstadoLocais::TEstadoLocais(const QString &chamador) : chamador(chamador), modo(ModoDe(chamador)) {}

// Keeps the world, the city and the mode; only the owners, the search kind and the place are
// reset.
void TEstadoLocais::LimpaTextos()
{
    donoMundo.clear();
    tipoBusca.clear();
    idLocal = QStringLiteral("0");
    donoLocal.clear();
}

TPassoMenu BotaoMundo(const TEstadoLocais &e, bool mestre)
{
    const bool semMundo = Numero(e.idMundo) == 0;
    // Only the character page and the shop openers look the world up; the shop openers
    // never reach the menu, so the mode stands for them.
    if (!e.Consulta()) {
        // Only the master is sent to search; another user without a world still gets the page.
        if (semMundo && mestre)
            return {TAcao::BuscaMundo};
        return {TAcao::PaginaMundo};
    }
    if (semMundo)
        return {TAcao::Nada, EstadoS("O Mestre não definiu um Mundo!")};
    return {TAcao::WebMundo, {}, 4};
}

TPassoMenu BotaoCidades(const TEstadoLocais &e)
{
    const bool semMundo = Numero(e.idMundo) == 0;
    const bool semCidade = Numero(e.idCidade) == 0;
    if (!e.Consulta()) {
        if (semMundo)
            return {TAcao::BuscaMundo, EstadoS("Defina um Mundo!")};
        if (!semCidade)
            return {TAcao::PaginaCidade};
        return {TAcao::BuscaCidade};
    }
    if (semMundo)
        return {TAcao::Nada, EstadoS("O Mestre não definiu um Mundo!")};
    if (semCidade)
        return {TAcao::Nada, EstadoS("O Mestre não definiu uma Cidade!")};
    return {TAcao::WebCidade, {}, 4};
}

TPassoMenu BotaoComercios(const TEstadoLocais &e)
{
    if (Numero(e.idMundo) == 0)
        return {TAcao::Nada, EstadoS("Defina um Mundo e uma Cidade!")};
    // A travelling party has a nonzero city id but no city, hence the second test.
    if (Numero(e.idCidade) == 0 || Viajando(e.idCidade))
        return {TAcao::Nada, EstadoS("Defina uma Cidade!")};
    return {TAcao::BuscaLocal};
}

TPassoMenu BotaoMapa(const TEstadoLocais &e)
{
    if (Numero(e.idMundo) == 0)
        return {TAcao::Nada, EstadoS("Não há um Mundo Definido")};
    return {TAcao::Mapa};
}

TPassoMenu BotaoMapaBusca(const TEstadoLocais &e)
{
    if (Numero(e.idMundo) == 0)
        return {TAcao::Nada, EstadoS("Selecione um Mundo")};
    return {TAcao::Mapa};
}

bool VoltaFecha(const TEstadoLocais &e)
{
    return DaLoja(e.chamador);
}

// The first text is the id that Viajando recognises afterwards.
TViagem Viagem(bool barco)
{
    if (barco)
        return {QString::number(kBarco), EstadoS("Definido Cidade Atual: Personajens Viajando de Barco"),
                EstadoS("Definido com Personagens Viajando de Barco!")};
    return {QString::number(kEstrada), EstadoS("Definido Cidade Atual: Personajens Viajando em estradas"),
            EstadoS("Definido com Personagens Viajando em estradas!")};
}

}
