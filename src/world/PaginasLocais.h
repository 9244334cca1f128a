#pragma once
// The pages of the places form that other parts of the atlas fill: the world editor, the
// city editor, the search page with the description viewer, the shops page, the offers
// page and the world map. The form reaches each through one of these; a page not
// installed says it is not available yet.

#include "CidadeAtual.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace Locais {

class TEstadoLocais;

class IPaginaMundo {
public:
    virtual ~IPaginaMundo() = default;
    // Loads the world of the state's open world id into the editor.
    virtual void LocMun(TEstadoLocais &estado) = 0;
    // Starts a new, unsaved world.
    virtual void BtnMunAddClick(TEstadoLocais &estado) = 0;
};

class IPaginaCidade {
public:
    virtual ~IPaginaCidade() = default;
    // Loads the city of the state's open city id into the editor.
    virtual void LocCit(TEstadoLocais &estado) = 0;
    // The climate of the city last loaded: name, altitude and list positions.
    virtual CidadeAtual::TRegistroCidade Clima() const = 0;
    // The loaded world's regions ("name, type") for the city's region list, which they replace.
    virtual void RegioesMundo(const QStringList &) {}
    // A pantheon's deities chosen on the world page, appended to the city's temple list.
    virtual void AcrescentaTemplos(const QStringList &) {}
};

class IBuscaLocais {
public:
    virtual ~IBuscaLocais() = default;
    // Fills the search page with the places of a kind ("Mundo", "Cidade", "Comércio").
    virtual void Localiza(TEstadoLocais &estado, const QString &tipo) = 0;
    // The description page of what the search kind names, into the viewer.
    virtual void Html(TEstadoLocais &estado) = 0;
};

class IPaginaComercios {
public:
    virtual ~IPaginaComercios() = default;
    virtual void Mostra(TEstadoLocais &estado) = 0;
};

class IPaginaOfertas {
public:
    virtual ~IPaginaOfertas() = default;
    virtual void Mostra(TEstadoLocais &estado) = 0;
};

class IMapaMundo {
public:
    virtual ~IMapaMundo() = default;
    // Opens the world map of that world, without blocking.
    virtual void Abrir(qint64 idMundo) = 0;
};

// The pages installed; null ones are not available yet.
struct TPaginasLocais {
    IPaginaMundo *mundo = nullptr;
    IPaginaCidade *cidade = nullptr;
    IBuscaLocais *busca = nullptr;
    IPaginaComercios *comercios = nullptr;
    IPaginaOfertas *ofertas = nullptr;
    IMapaMundo *mapa = nullptr;
};

// The program-wide set every new places form takes.
TPaginasLocais &Paginas();

}
