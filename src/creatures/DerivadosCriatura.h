#pragma once
// The creature editor's fields that follow from others, and its challenge estimate. The
// handlers work on the editor's model; the form binds them through the editor's hook, so a
// change by the user or by the loader runs them alike.
//
//   EditorCriatura::VizinhosEditorCriatura().Derivados = EditorCriatura::Derivados;
//   e.Define("CmbTIPO", "Morto-Vivo");   // hit die d12, saves, Constitution "Nula", ND

#include "EditorCriatura.h"

#include <QString>

namespace EditorCriatura {

class TDerivados {
public:
    explicit TDerivados(TEditor &editor) : m_e(editor) {}

    // Runs the handler bound to the control; nothing for a control without one.
    void Mudou(const QString &controle);

    // Type: its hit die and saves (also bound to the familiar, mount, feet, race, favoured
    // class and language lists).
    void CmbTIPOChange();
    // Hit dice: the first advancement range and the range labels.
    void EdQTD_DVChange();
    // Size: range labels, space and reach.
    void CmbTAMANHOChange();
    // End of the first range: the second range (also bound to the class list).
    void CmbPROG1_AChange();
    // Template: its adjustments merged into the fields.
    void CmbMODELOChange();
    // Damage reduction amount and kind, spell resistance.
    void EdtRDChange();
    // Writes the proposed challenge into EdtND; nothing without a chosen type.
    void CalculaND();

    // The estimate the fields give; nothing without a chosen type.
    std::optional<int> ND() const;

private:
    TEditor &m_e;
};

// The hook the program's start-up sets.
void Derivados(TEditor &editor, const QString &controle);

// The next larger size of the size list ("Colossal+" stays); empty for a text not on it.
QString TamanhoSeguinte(const QString &tamanho);
// Space and reach a size gives, as the lists write them; empty for a text not on it.
QPair<QString, QString> EspacoAlcance(const QString &tamanho);
// A number as the speed, space and reach lists write it ("13,5", "18").
QString MetrosLista(double v);

}
