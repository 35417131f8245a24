#pragma once

#include "chart/indicators/ChartLineSwitches.h"
#include "chart/settings/BVIndicatorModels.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// The app-wide store of the chart indicators' parameters. Each record lives in the settings store
// as JSON under a key of its own and is read once, at the first use; a missing record is seeded
// with its default, an unreadable one is left as stored and its default used for the run. The
// parameter screens save through the save functions, which write the settings store and then the
// fields here.
class BVChartIndicatorManage {
public:
    // Where the records are kept; the settings store by default.
    struct Storage {
        std::function<QByteArray(const QString& key)> read;
        std::function<void(const QString& key, const QByteArray& data)> write;
    };

    static BVChartIndicatorManage& shared();
    explicit BVChartIndicatorManage(Storage storage);

    BVMAModel ma1, ma2, ma3, ma4, ma5, ma6, ma7, ma8;
    BVEMAModel ema1, ema2, ema3, ema4, ema5, ema6;
    BVBOLLModel boll;
    BVSARModel sar;
    BVSUPERModel superModel;
    BVCYXModel cyxModel;
    BVVOLModel vol1, vol2;
    BVWRModel wr1, wr2;
    BVRSIModel rsi1, rsi2, rsi3;
    BVKDJModel kdj;
    BVMACDModel macd;

    // Replace fields in memory only (1st element into field 1, ...); extra elements are ignored,
    // a shorter list leaves the remaining fields as they are.
    void updateMAModels(const QList<BVMAModel>& models);
    void updateEMAModels(const QList<BVEMAModel>& models);
    void updateVOLModels(const QList<BVVOLModel>& models);
    void updateRSIModels(const QList<BVRSIModel>& models);
    void updateWRModels(const QList<BVWRModel>& models);
    void updateBOLLModel(const BVBOLLModel& model) { boll = model; }
    void updateSARModel(const BVSARModel& model) { sar = model; }
    void updateSUPERModel(const BVSUPERModel& model) { superModel = model; }
    void updateCYXModel(const BVCYXModel& model) { cyxModel = model; }
    void updateMACDModel(const BVMACDModel& model) { macd = model; }
    void updateKDJModel(const BVKDJModel& model) { kdj = model; }

    // Write the records as JSON under their keys (a list one key per line, as many lines as both
    // the list and the indicator have), then replace the fields as the update functions do.
    void saveMAModels(const QList<BVMAModel>& models);
    void saveEMAModels(const QList<BVEMAModel>& models);
    void saveVOLModels(const QList<BVVOLModel>& models);
    void saveWRModels(const QList<BVWRModel>& models);
    void saveRSIModels(const QList<BVRSIModel>& models);
    void saveBOLLModel(const BVBOLLModel& model);
    void saveSARModel(const BVSARModel& model);
    void saveSUPERModel(const BVSUPERModel& model);
    void saveCYXModel(const BVCYXModel& model);
    void saveMACDModel(const BVMACDModel& model);
    void saveKDJModel(const BVKDJModel& model);

    // The lines of BOLL, MACD and KDJ switched on, for the renderers the charts make.
    ChartLineSwitches lineSwitches() const;

    // The built-in defaults, for the screens' restore buttons.
    static QList<BVMAModel> defaultMAModels();
    static QList<BVEMAModel> defaultEMAModels();
    static QList<BVVOLModel> defaultVOLModels();
    static QList<BVWRModel> defaultWRModels();
    static QList<BVRSIModel> defaultRSIModels();
    static BVBOLLModel defaultBOLLModel();
    static BVSARModel defaultSARModel();
    static BVSUPERModel defaultSUPERModel();
    static BVCYXModel defaultCYXModel();
    static BVKDJModel defaultKDJModel();
    static BVMACDModel defaultMACDModel();

private:
    template <class R>
    void write(const QString& key, const R& record);
    template <class R>
    void saveRecord(const QString& key, const R& record, R& field);
    template <class R>
    void writeLines(const QString& prefix, const QList<R>& models, std::initializer_list<R*> fields);
    template <class R>
    R readOrSeed(const QString& key, const R& fallback);
    template <class R>
    void loadLines(const QString& prefix, const QList<R>& defaults, std::initializer_list<R*> fields);

    Storage m_storage;
};
